// game/level/opendoor.cpp
#include "game/level/opendoor.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void opendoor::Describe(engine::TypeBuilder<opendoor>& t) {
    t.Name("opendoor")
        .Unbuilt("Awake")
        .State("myTransform", &opendoor::myTransform)
        .State("open", &opendoor::open)
        .Field("key", &opendoor::key)
        .Field("code", &opendoor::code)
        .Field("openSound", &opendoor::openSound)
        .Field("closeSound", &opendoor::closeSound)
        .Field("closedSound", &opendoor::closedSound)
        .Field("unlock", &opendoor::unlock)
        .Op("PickUpItem", &opendoor::PickUpItem).Unbuilt()
        .Op("retard", &opendoor::retard).Unbuilt();
}

void opendoor::Awake() {
    // Take this object's transform.
}

void opendoor::PickUpItem() {
    // Play the locked sound, or toggle the door with its clip, lock-out and sound.
}

engine::Routine opendoor::retard() {
    // Disable this object's collider, wait 1 s, enable it.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::opendoor>();

namespace {
const engine::Registration<level::opendoor> registration;
}  // namespace
