// game/level/activatenext.cpp
#include "game/level/activatenext.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void activatenext::Describe(engine::TypeBuilder<activatenext>& t) {
    t.Name("activatenext")
        .Unbuilt("OnEnable").Op("delay", &activatenext::delay).Unbuilt();
}

void activatenext::OnEnable() {
    // Start the delay routine.
}

engine::Routine activatenext::delay() {
    // Wait 1 s and make this object's button interactable.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::activatenext>();

namespace {
const engine::Registration<level::activatenext> registration;
}  // namespace
