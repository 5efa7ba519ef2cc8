// game/level/thunder.cpp
#include "game/level/thunder.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "game/level/AtmosphereNoise.h"

namespace level {

void thunder::Describe(engine::TypeBuilder<thunder>& t) {
    t.Name("thunder")
        .Field("minIntensity", &thunder::minIntensity)
        .Field("maxIntensity", &thunder::maxIntensity)
        .State("random", &thunder::random)
        .Op("lightflick", &thunder::lightflick);
}

void thunder::Start() {
    random = DrawNoiseSeed();
    StartRoutine("lightflick", lightflick());
}

void thunder::Update() {
    // The light is a separate component: this one keeps running while the light is off, so the
    // next 60 s mark can switch it on again.
    engine::Light* light = gameObject().GetComponent<engine::Light>();
    if (light == nullptr) return;
    light->intensity = NoiseLevel(random, minIntensity, maxIntensity);
    if (light->intensity < kFlashThreshold) light->SetEnabled(false);
}

engine::Routine thunder::lightflick() {
    for (;;) {
        co_await engine::WaitSeconds(kFlashInterval);
        if (engine::Light* light = gameObject().GetComponent<engine::Light>()) light->SetEnabled(true);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::thunder>();

namespace {
const engine::Registration<level::thunder> registration;
}  // namespace
