// game/effects/_particle.cpp
#include "game/effects/_particle.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "game/effects/TitleText.h"

namespace effects {

// Runs one spark from fade-in to destruction, driven by its age t. Start makes the glow
// transparent; for three seconds Update raises its alpha, then switches it between 0 and 1 at a
// quickening pace. The alpha stored in the material is itself the on/off state, read back through
// GlowAlpha, while blink counts the times the spark went dark.
void _particle::Describe(engine::TypeBuilder<_particle>& t) {
    t.Name("_particle")
        .State("_camera", &_particle::_camera)
        .State("t", &_particle::t)
        .State("t_blink", &_particle::t_blink)
        .State("blink", &_particle::blink);
}

namespace {

// The spark's glow: the "_TintColor" of its renderer's material.
engine::Material* Glow(engine::GameObject& spark) {
    auto* renderer = spark.GetComponent<engine::Renderer>();
    // Points into the renderer's own material list, so the callers fetch it anew for each use
    // instead of keeping it.
    return renderer != nullptr && !renderer->materials.empty() ? &renderer->materials.front() : nullptr;
}

void SetGlowAlpha(engine::GameObject& spark, float alpha) {
    if (engine::Material* glow = Glow(spark)) {
        // The tint is read first and written back whole, so that its red, green and blue survive
        // the change of alpha.
        engine::Color tint = glow->GetColor("_TintColor");
        tint.a = alpha;
        glow->SetColor("_TintColor", tint);
        // The window draws a material's main colour: it carries the glow's alpha too.
        glow->color.a = alpha;
    }
}

float GlowAlpha(engine::GameObject& spark) {
    engine::Material* glow = Glow(spark);
    return glow != nullptr ? glow->GetColor("_TintColor").a : 0.0f;
}

void SetPointLight(engine::GameObject& spark, float intensity) {
    if (engine::Transform* child = spark.transform().Find("Point light")) {
        if (auto* light = child->gameObject().GetComponent<engine::Light>()) light->intensity = intensity;
    }
}

}  // namespace

void _particle::Start() {
    _camera = world().Find("Main Camera");
    engine::Random& random = world().random();
    engine::Vec3 angles = transform().eulerAngles();
    angles.x += random.Range(-90.0f, 90.0f);
    angles.y += random.Range(-90.0f, 90.0f);
    angles.z += random.Range(-90.0f, 90.0f);
    transform().SetEulerAngles(angles);
    SetGlowAlpha(gameObject(), 0.0f);
}

void _particle::Update() {
    const float dt = world().time().deltaTime;
    t += dt;
    if (t < 3.0f && GlowAlpha(gameObject()) < 0.99f) {
        SetGlowAlpha(gameObject(), titles::Approach(GlowAlpha(gameObject()), 1.0f, 10.0f));
    }
    if (engine::GameObject* camera = _camera.get()) {
        transform().LookAt(camera->transform().position());
        // Must follow LookAt, which sets the rotation anew. The quarter turn is about the world's
        // x axis, not the spark's own.
        transform().Rotate({1.0f, 0.0f, 0.0f}, 90.0f, engine::Space::World);
    }
    if (t <= 3.0f) return;
    t_blink += dt;
    // The interval shrinks as blink rises: 0.2 s at 1, 0.1 s at 2, about 0.067 s at 3. A lit spark
    // goes dark after 0.2 s, lights after 0.1 s, goes dark after another 0.1 s, and so on.
    if (t_blink > 0.2f / static_cast<float>(blink)) {
        if (GlowAlpha(gameObject()) >= 0.5f) {
            SetGlowAlpha(gameObject(), 0.0f);
            SetPointLight(gameObject(), 0.0f);
            ++blink;
        } else {
            SetGlowAlpha(gameObject(), 1.0f);
            SetPointLight(gameObject(), 0.3f);
        }
        t_blink = 0.0f;
    }
    // Reached in the same frame as the third switch to dark, which raises blink from 3 to 4, so
    // the spark is already invisible when it goes.
    if (blink > 3) world().Destroy(gameObject());
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::_particle>();

namespace {
const engine::Registration<effects::_particle> registration;
}  // namespace
