// game/weapons/Ammopickupmore.h: the prize box: opens when the player walks into it, cycles
// through the prize icons for a few seconds and then releases the minigun, the launcher, a
// Brolda (when one is available) or a zombie.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class Ammopickupmore : public engine::Behaviour {
public:
    /// The box has been opened.
    bool enter = false;
    /// Icon rounds left, 5..9 when opened.
    int i = 0;
    /// Brolda icon (a child, inactive at first).
    engine::Ref<engine::GameObject> broldaicon;
    /// Zombie icon (a child, inactive at first).
    engine::Ref<engine::GameObject> zombieicon;
    /// Minigun pickup, also its own icon during the cycle.
    engine::Ref<engine::GameObject> minigun;
    /// Launcher pickup, also its own icon during the cycle.
    engine::Ref<engine::GameObject> rpg;
    /// Brolda enemy released as a prize.
    engine::Ref<engine::GameObject> brolda;
    /// Zombie enemy released as a prize.
    engine::Ref<engine::GameObject> zombie;

    /// What the box releases at the end of its icon rounds.
    enum class Prize { Minigun, Launcher, Brolda, Zombie };

    /// Opens the box once when the player walks into it.
    void OnTriggerEnter(engine::Collider& other) override;
    /// True when a Brolda may be released: fewer than five alive and the Brolda enemy chosen.
    static bool BroldaAvailable();
    /// Draws the prize: each of the four with odds 1/4 when a Brolda is available; without one
    /// its quarter goes to the minigun (minigun 1/2, launcher 1/4, zombie 1/4).
    static Prize DrawPrize(engine::Random& random, bool broldaAvailable);

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<Ammopickupmore>& t);

private:
    /// One round of icons, repeated while rounds are left; then releases the prize.
    engine::Routine CyclePrizes();
    /// Shows one of the four icons and hides the other three (null hides all four).
    void ShowOnly(const engine::GameObject* shown);
    /// Shows a prize, sets it free of the box and removes the box.
    void Release(engine::GameObject* prize, bool usable);
};

}  // namespace weapons
