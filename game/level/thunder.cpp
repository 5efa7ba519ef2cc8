// game/level/thunder.cpp
#include "game/level/thunder.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void thunder::Describe(engine::TypeBuilder<thunder>& t) {
    t.Name("thunder")
        .Field("minIntensity", &thunder::minIntensity)
        .Field("maxIntensity", &thunder::maxIntensity)
        .Field("random", &thunder::random)
        .Op("lightflick", &thunder::lightflick);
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
