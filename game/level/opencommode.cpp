// game/level/opencommode.cpp
#include "game/level/opencommode.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void opencommode::Describe(engine::TypeBuilder<opencommode>& t) {
    t.Name("opencommode")
        .Unbuilt("Awake")
        .State("myTransform", &opencommode::myTransform)
        .State("open", &opencommode::open)
        .Field("pickupSound", &opencommode::pickupSound)
        .Field("closeSound", &opencommode::closeSound)
        .Field("fullSound", &opencommode::fullSound)
        .Op("PickUpItem", &opencommode::PickUpItem).Unbuilt()
        .Op("retard", &opencommode::retard).Unbuilt();
}

void opencommode::Awake() {
    // Take this object's transform.
}

void opencommode::PickUpItem() {
    // Open or close the piece named by this object with its clip, lock-out and sounds.
}

engine::Routine opencommode::retard() {
    // Disable this object's collider, wait 1 s, enable it.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::opencommode>();

namespace {
const engine::Registration<level::opencommode> registration;
}  // namespace
