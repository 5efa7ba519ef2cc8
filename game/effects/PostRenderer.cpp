// game/effects/PostRenderer.cpp
#include "game/effects/PostRenderer.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Draws the camera's picture through a material that is also its memory: the vertical offset and
// colour separation are read back from it, stepped and written again at each render. Awake must
// run first, since it sets the shader and the values the steps continue from. The steps ignore
// deltaTime, so they run faster at a higher frame rate.
void PostRenderer::Describe(engine::TypeBuilder<PostRenderer>& t) {
    t.Name("PostRenderer").Base<engine::ImageEffect>().Field("texture", &PostRenderer::texture);
}

void PostRenderer::Awake() {
    _material = engine::Material{};
    _material.shader = std::string(kShader);
    _material.SetTexture("_SecondaryTex", texture);
    _material.SetFloat("_OffsetPosY", 0.0f);
    _material.SetFloat("_OffsetColor", 0.01f);
    _material.SetFloat("_OffsetDistortion", 480.0f);
    _material.SetFloat("_Intensity", 0.74f);
}

void PostRenderer::OnRenderImage(engine::Camera& camera) {
    engine::Random& random = world().random();
    _material.SetFloat("_OffsetNoiseX", random.Range(-0.3f, 0.3f));
    _material.SetFloat("_OffsetNoiseY", random.Range(-0.3f, 0.3f));

    // A vertical jump starts rarely and decays towards 0 over the following frames.
    float y = _material.GetFloat("_OffsetPosY");
    // Each step is drawn from what is left, so y shrinks without changing sign; a new jump can
    // start only once y is exactly 0.
    if (y > 0.0f) {
        y -= random.Range(0.0f, y);
    } else if (y < 0.0f) {
        y += random.Range(0.0f, -y);
    } else if (random.Range(0, 150) == 1) {
        y = random.Range(-0.01f, 0.01f);
    }
    _material.SetFloat("_OffsetPosY", y);

    // The colour separation fades a thousandth a frame and now and then flares up again.
    const float c = _material.GetFloat("_OffsetColor");
    if (c > 0.003f) {
        _material.SetFloat("_OffsetColor", c - 0.001f);
    } else if (random.Range(0, 400) == 1) {
        _material.SetFloat("_OffsetColor", random.Range(0.003f, 0.01f));
    }

    // Drawn afresh on every call, so the 480 set in Awake is replaced before the first Blit.
    _material.SetFloat("_OffsetDistortion", random.Range(0, 15) == 1 ? random.Range(500.0f, 1000.0f) : 10000.0f);
    Blit(camera, _material);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::PostRenderer>();

namespace {
const engine::Registration<effects::PostRenderer> registration;
}  // namespace
