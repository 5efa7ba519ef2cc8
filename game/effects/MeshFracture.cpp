// game/effects/MeshFracture.cpp
#include "game/effects/MeshFracture.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void MeshFracture::Describe(engine::TypeBuilder<MeshFracture>& t) {
    t.Name("MeshFracture").Op("Explode", &MeshFracture::Explode).Unbuilt();
}

void MeshFracture::Explode() {
    // Replace the mesh by flying fragments tagged fragmentTag.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::MeshFracture>();

namespace {
const engine::Registration<effects::MeshFracture> registration;
}  // namespace
