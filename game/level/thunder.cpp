// game/level/thunder.cpp
#include "game/level/thunder.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void thunder::Describe(engine::TypeBuilder<thunder>& t) {
    t.Name("thunder")
        .Unbuilt("Start")
        .Field("minIntensity", &thunder::minIntensity)
        .Field("maxIntensity", &thunder::maxIntensity)
        .State("random", &thunder::random)
        .Op("lightflick", &thunder::lightflick).Unbuilt();
}

void thunder::Start() {
    // Draw the seed and start lightflick.
}

engine::Routine thunder::lightflick() {
    // Wait 60 s, enable the light, repeat.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::thunder>();

namespace {
const engine::Registration<level::thunder> registration;
}  // namespace
