// game/level/intensitylight.cpp
#include "game/level/intensitylight.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void intensitylight::Describe(engine::TypeBuilder<intensitylight>& t) {
    t.Name("intensitylight")
        .Unbuilt("Start")
        .Field("minIntensity", &intensitylight::minIntensity)
        .Field("maxIntensity", &intensitylight::maxIntensity)
        .State("random", &intensitylight::random);
}

void intensitylight::Start() {
    // Draw the noise seed.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::intensitylight>();

namespace {
const engine::Registration<level::intensitylight> registration;
}  // namespace
