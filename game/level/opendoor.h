// game/level/opendoor.h: a hinged door the player can open and close; a door needing a key or a
// code never opens.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class opendoor : public engine::Behaviour {
public:
    /// The door's own transform, taken when it comes alive; sounds play there.
    engine::Ref<engine::Transform> myTransform;
    /// True while the door stands open.
    bool open = false;
    /// The door needs a key: it never opens.
    bool key = false;
    /// The door needs a code: it never opens.
    bool code = false;
    /// Played when the door opens.
    const engine::AudioClip* openSound = nullptr;
    /// Played when the door closes.
    const engine::AudioClip* closeSound = nullptr;
    /// Played when a locked door is used.
    const engine::AudioClip* closedSound = nullptr;
    /// An unlocking sound, kept for the door's set-up.
    const engine::AudioClip* unlock = nullptr;

    /// Takes the door's own transform.
    void Awake() override;

    /// The player uses the door: locked sound, or open/close with a 1 s lock-out.
    void PickUpItem();
    /// Disables the door's collider for 1 s.
    engine::Routine retard();

    static void Describe(engine::TypeBuilder<opendoor>& t);
};

}  // namespace level
