// game/effects/GlitchEffect.cpp
#include "game/effects/GlitchEffect.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void GlitchEffect::Describe(engine::TypeBuilder<GlitchEffect>& t) {
    t.Name("GlitchEffect")
        .Unbuilt("OnRenderImage")
        .Field("shader", &GlitchEffect::shader)
        .Field("displacementMap", &GlitchEffect::displacementMap)
        .Field("intensity", &GlitchEffect::intensity)
        .State("glitchup", &GlitchEffect::glitchup)
        .State("glitchdown", &GlitchEffect::glitchdown)
        .State("flicker", &GlitchEffect::flicker)
        .State("glitchupTime", &GlitchEffect::glitchupTime)
        .State("glitchdownTime", &GlitchEffect::glitchdownTime)
        .State("flickerTime", &GlitchEffect::flickerTime);
}

void GlitchEffect::OnRenderImage(const std::string& /*source*/,
                                 const std::string& /*destination*/) {
    // Advance the timers, draw new flips, blur and displacement, and draw through the material.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::GlitchEffect>();

namespace {
const engine::Registration<effects::GlitchEffect> registration;
}  // namespace
