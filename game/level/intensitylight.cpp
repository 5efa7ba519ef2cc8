// game/level/intensitylight.cpp
#include "game/level/intensitylight.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "game/level/AtmosphereNoise.h"

namespace level {

void intensitylight::Describe(engine::TypeBuilder<intensitylight>& t) {
    t.Name("intensitylight")
        .Field("minIntensity", &intensitylight::minIntensity)
        .Field("maxIntensity", &intensitylight::maxIntensity)
        .State("random", &intensitylight::random);
}

void intensitylight::Start() { random = DrawNoiseSeed(); }

void intensitylight::Update() {
    // A lamp without a light is a scene slip; it stays idle rather than failing every frame.
    if (engine::Light* light = gameObject().GetComponent<engine::Light>()) {
        light->intensity = NoiseLevel(random, minIntensity, maxIntensity);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::intensitylight>();

namespace {
const engine::Registration<level::intensitylight> registration;
}  // namespace
