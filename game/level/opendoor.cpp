// game/level/opendoor.cpp
#include "game/level/opendoor.h"

#include "engine/anim/Animation.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/Furniture.h"

namespace level {

void opendoor::Describe(engine::TypeBuilder<opendoor>& t) {
    t.Name("opendoor")
        .State("myTransform", &opendoor::myTransform)
        .State("open", &opendoor::open)
        .Field("key", &opendoor::key)
        .Field("code", &opendoor::code)
        .Field("openSound", &opendoor::openSound)
        .Field("closeSound", &opendoor::closeSound)
        .Field("closedSound", &opendoor::closedSound)
        .Field("unlock", &opendoor::unlock)
        .Op("PickUpItem", &opendoor::PickUpItem)
        .Op("retard", &opendoor::retard);
}

void opendoor::Awake() { myTransform = transform(); }

void opendoor::PickUpItem() {
    // Falls back to the live transform when the stored reference is empty, for instance if the
    // door is used before Awake.
    const engine::Vec3 at = myTransform ? myTransform->position() : transform().position();
    // Tested before any state changes, so a locked door keeps its open flag, plays no clip and
    // starts no lock-out; it can rattle again at once.
    if (key || code) {
        // A locked door only rattles; a door locked both ways rattles twice at once.
        furniture::PlaySound(closedSound, at);
        if (key && code) furniture::PlaySound(closedSound, at);
        return;
    }
    auto* animation = gameObject().GetComponent<engine::Animation>();
    const engine::AudioClip* sound = nullptr;
    // The flag flips even without an Animation component, so state and sound still alternate from
    // use to use.
    if (open) {
        if (animation != nullptr) animation->Play("HRK_Door_Close");
        open = false;
        sound = closeSound;
    } else {
        if (animation != nullptr) animation->Play("HRK_Door_Open");
        open = true;
        sound = openSound;
    }
    StartRoutine("retard", retard());
    furniture::PlaySound(sound, at);
}

// Not a coroutine itself: it passes on the routine made by the shared furniture helper, which
// works on this door's object.
engine::Routine opendoor::retard() { return furniture::LockOut(gameObject()); }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::opendoor>();

namespace {
const engine::Registration<level::opendoor> registration;
}  // namespace
