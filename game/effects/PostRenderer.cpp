// game/effects/PostRenderer.cpp
#include "game/effects/PostRenderer.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void PostRenderer::Describe(engine::TypeBuilder<PostRenderer>& t) {
    t.Name("PostRenderer")
        .Unbuilt("Awake")
        .Unbuilt("OnRenderImage").Field("texture", &PostRenderer::texture);
}

void PostRenderer::Awake() {
    // Make the VHS material and give it the overlay and its starting values.
}

void PostRenderer::OnRenderImage(const std::string& /*source*/,
                                 const std::string& /*destination*/) {
    // Step the noise, jump, colour and distortion values and draw through the material.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::PostRenderer>();

namespace {
const engine::Registration<effects::PostRenderer> registration;
}  // namespace
