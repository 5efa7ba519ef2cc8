// game/level/nightvision.cpp
#include "game/level/nightvision.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/BuiltInEffects.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "game/effects/FilmGrainEffect.h"

namespace level {

namespace {
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void nightvision::Describe(engine::TypeBuilder<nightvision>& t) {
    t.Name("nightvision")
        .Field("flashlight", &nightvision::flashlight)
        .Field("noise", &nightvision::noise)
        .Field("noiseclick", &nightvision::noiseclick);
}

void nightvision::OnEnable() {
    if (engine::GameObject* light = flashlight.get()) {
        // The state lives in the flashlight's active flag: each enabling flips it.
        const bool goingDark = light->activeSelf();
        light->SetActive(!goingDark);
        SetView(goingDark);
        if (engine::GameObject* click = noiseclick.get()) click->SetActive(goingDark);
        if (engine::RenderSettings* look = world().FindObjectOfType<engine::RenderSettings>()) {
            look->ambientLight = goingDark ? kGreen : kBlack;
        }
    }
    // Off again at once, so that the next enabling toggles back.
    SetEnabled(false);
}

void nightvision::SetView(bool nightVision) const {
    engine::GameObject* cameraObject = noise.get();
    if (cameraObject == nullptr) return;
    if (auto* grain = cameraObject->GetComponent<effects::FilmGrainEffect>()) grain->SetEnabled(nightVision);
    // The grainy green itself is drawn by the camera's screen effects: a green tint and grain.
    if (engine::Camera* camera = cameraObject->GetComponent<engine::Camera>()) {
        const std::string tint{engine::effects::kTint};
        const std::string grain{engine::effects::kGrain};
        camera->SetEffectColor(tint, "_Color", engine::Vec3{kGreen.r, kGreen.g, kGreen.b});
        camera->SetEffectFloat(tint, "_Strength", kTintStrength);
        camera->SetEffectFloat(grain, "_Amount", kGrainAmount);
        camera->SetEffectEnabled(tint, nightVision);
        camera->SetEffectEnabled(grain, nightVision);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::nightvision>();

namespace {
const engine::Registration<level::nightvision> registration;
}  // namespace
