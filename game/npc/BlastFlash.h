// game/npc/BlastFlash.h: the flash of a blast as the window shows it: a fire ball that swells
// over a third of a second and goes out. It waits, switched off, under its barrel or mine.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace engine

namespace npc {

class BlastFlash : public engine::Behaviour {
public:
    /// Seconds the flash lasts.
    float duration = 0.35f;
    /// Scale the ball swells to, from a fifth of it.
    float size = 6.0f;
    /// Seconds since it was switched on.
    float age = 0.0f;

    /// Starts the flash from its smallest size.
    void OnEnable() override;
    /// Swells the ball, and switches it off when its time is out.
    void Update() override;

    static void Describe(engine::TypeBuilder<BlastFlash>& t);
};

/// Switches on the flash waiting under `owner` (a child carrying BlastFlash, on or off), left in
/// the world where it stands so that it outlives its owner; nothing when there is none.
void ShowBlastFlash(engine::GameObject& owner);

}  // namespace npc
