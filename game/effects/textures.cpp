// game/effects/textures.cpp
#include "game/effects/textures.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void textures::Describe(engine::TypeBuilder<textures>& t) {
    t.Name("textures")
        .Unbuilt("OnEnable")
        .Field("texture1", &textures::texture1)
        .Field("texture2", &textures::texture2)
        .Field("texture3", &textures::texture3);
}

void textures::OnEnable() {
    // Pick one of the three textures as the material's main texture.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::textures>();

namespace {
const engine::Registration<effects::textures> registration;
}  // namespace
