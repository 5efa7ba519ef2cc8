// game/level/activatenext.cpp
#include "game/level/activatenext.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Ui.h"

namespace level {

// Makes the button on its object interactable one second after each enable, through the delay
// routine.
void activatenext::Describe(engine::TypeBuilder<activatenext>& t) {
    t.Name("activatenext").Op("delay", &activatenext::delay);
}

void activatenext::OnEnable() { StartRoutine("delay", delay()); }

engine::Routine activatenext::delay() {
    co_await engine::WaitSeconds(1.0f);
    // Nothing here sets the button back to false, so the wait is only noticeable if the button
    // starts out not interactable.
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = true;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::activatenext>();

namespace {
const engine::Registration<level::activatenext> registration;
}  // namespace
