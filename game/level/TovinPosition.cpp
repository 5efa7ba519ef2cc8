// game/level/TovinPosition.cpp
#include "game/level/TovinPosition.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void TovinPosition::Describe(engine::TypeBuilder<TovinPosition>& t) {
    t.Name("TovinPosition")
        .Unbuilt("Start")
        .Field("Tovin", &TovinPosition::Tovin)
        .State("index", &TovinPosition::index);
}

void TovinPosition::Start() {
    // Draw a spot and switch it on; level 1 always uses the second.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::TovinPosition>();

namespace {
const engine::Registration<level::TovinPosition> registration;
}  // namespace
