// game/level/flydistance.cpp
#include "game/level/flydistance.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void flydistance::Describe(engine::TypeBuilder<flydistance>& t) {
    t.Name("flydistance")
        .Unbuilt("Start")
        .Field("minflydistance", &flydistance::minflydistance)
        .Field("maxflydistance", &flydistance::maxflydistance)
        .State("random", &flydistance::random);
}

void flydistance::Start() {
    // Draw the noise seed.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::flydistance>();

namespace {
const engine::Registration<level::flydistance> registration;
}  // namespace
