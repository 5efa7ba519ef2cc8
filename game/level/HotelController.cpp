// game/level/HotelController.cpp
#include "game/level/HotelController.h"

#include "engine/core/TypeBuilder.h"

namespace level {

// Flips a bloom effect between on and off each time SwitchBloom is called, and describes the class
// to the engine's type system by name.
void HotelController::Describe(engine::TypeBuilder<HotelController>& t) {
    t.Name("HotelController")
        .Field("myBloomScript", &HotelController::myBloomScript)
        .Op("SwitchBloom", &HotelController::SwitchBloom);
}

void HotelController::SwitchBloom() {
    // The new state comes from the effect's current one, so two calls cancel out; an empty
    // reference does nothing.
    if (effects::BloomEffect* bloom = myBloomScript.get()) bloom->SetEnabled(!bloom->enabled());
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HotelController>();

namespace {
const engine::Registration<level::HotelController> registration;
}  // namespace
