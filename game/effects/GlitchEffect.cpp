// game/effects/GlitchEffect.cpp
#include "game/effects/GlitchEffect.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Draws the camera's picture through one material whose float properties are re-rolled at random.
// Three timers run at deltaTime times intensity; one that passes its threshold writes a new value,
// restarts at 0 and draws a new threshold, while displacement is rolled on every call. The values
// stay in the material between calls, so a flip or blur holds until its timer fires again.
void GlitchEffect::Describe(engine::TypeBuilder<GlitchEffect>& t) {
    t.Name("GlitchEffect")
        .Base<engine::ImageEffect>()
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

void GlitchEffect::OnRenderImage(engine::Camera& camera) {
    // The material is built once, so a later change to shader has no effect, while intensity and
    // displacementMap are passed on at every call.
    if (!made_) {
        material_ = engine::Material{};
        material_.shader = shader;
        made_ = true;
    }
    // Without a shader there is nothing to draw through: the effect stays idle.
    if (material_.shader.empty()) return;
    engine::Random& random = world().random();
    const float dt = world().time().deltaTime;
    material_.SetFloat("_Intensity", intensity);
    material_.SetTexture("_DispTex", displacementMap);

    // At intensity 0 the timers stand still, so nothing below ever fires.
    glitchup += dt * intensity;
    glitchdown += dt * intensity;
    flicker += dt * intensity;

    if (flicker > flickerTime) {
        material_.SetFloat("filterRadius", random.Range(-3.0f, 3.0f) * intensity);
        flicker = 0.0f;
        flickerTime = random.value();
    }
    if (glitchup > glitchupTime) {
        // At intensity 0.5 the flip is taken when the first draw is below 0.05, and its size is a
        // second draw halved; otherwise 0 is written, which ends the previous flip.
        material_.SetFloat("flip_up", random.value() < 0.1f * intensity ? random.value() * intensity : 0.0f);
        glitchup = 0.0f;
        glitchupTime = random.value() / 10.0f;
    }
    if (glitchdown > glitchdownTime) {
        // The rest value is 1 here, not 0: a flip lowers flip_down from 1.
        material_.SetFloat("flip_down", random.value() < 0.1f * intensity ? 1.0f - random.value() * intensity : 1.0f);
        glitchdown = 0.0f;
        glitchdownTime = random.value() / 10.0f;
    }
    if (static_cast<double>(random.value()) < 0.05 * static_cast<double>(intensity)) {
        material_.SetFloat("displace", random.value() * intensity);
        material_.SetFloat("scale", 1.0f - random.value() * intensity);
    } else {
        material_.SetFloat("displace", 0.0f);
    }
    Blit(camera, material_);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::GlitchEffect>();

namespace {
const engine::Registration<effects::GlitchEffect> registration;
}  // namespace
