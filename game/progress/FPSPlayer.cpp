// game/progress/FPSPlayer.cpp
#include "game/progress/FPSPlayer.h"

#include "engine/core/TypeBuilder.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/WeaponPivot.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace progress {

void FPSPlayer::Describe(engine::TypeBuilder<FPSPlayer>& t) {
    t.Name("FPSPlayer")
        .Field("hitPoints", &FPSPlayer::hitPoints)
        .Field("maximumHitPoints", &FPSPlayer::maximumHitPoints)
        .Field("showHpUnderZero", &FPSPlayer::showHpUnderZero)
        .Field("invulnerable", &FPSPlayer::invulnerable)
        .Field("regenerateHealth", &FPSPlayer::regenerateHealth)
        .Field("maxRegenHealth", &FPSPlayer::maxRegenHealth)
        .Field("healthRegenDelay", &FPSPlayer::healthRegenDelay)
        .Field("healthRegenRate", &FPSPlayer::healthRegenRate)
        .Field("timeLastDamaged", &FPSPlayer::timeLastDamaged)
        .Field("lowlife", &FPSPlayer::lowlife)
        .Field("gotHitTimer", &FPSPlayer::gotHitTimer)
        .Field("painLittle", &FPSPlayer::painLittle)
        .Field("painBig", &FPSPlayer::painBig)
        .Field("painDrown", &FPSPlayer::painDrown)
        .Field("die", &FPSPlayer::die)
        .Field("dieDrown", &FPSPlayer::dieDrown)
        .Field("blockSound", &FPSPlayer::blockSound)
        .Field("otherfx", &FPSPlayer::otherfx)
        .Field("blockParticles", &FPSPlayer::blockParticles)
        .Field("blockParticlesPos", &FPSPlayer::blockParticlesPos)
        .Field("blockState", &FPSPlayer::blockState)
        .Field("painScreenKickAmt", &FPSPlayer::painScreenKickAmt)
        .Field("lifeplayerbar", &FPSPlayer::lifeplayerbar)
        .Field("HealthText", &FPSPlayer::HealthText)
        .Field("HealthText2", &FPSPlayer::HealthText2)
        .Field("levelLoadFadeObj", &FPSPlayer::levelLoadFadeObj)
        .Field("lose", &FPSPlayer::lose)
        .Field("broldas", &FPSPlayer::broldas)
        .Field("Brolda0", &FPSPlayer::Brolda0)
        .Field("Brolda1", &FPSPlayer::Brolda1)
        .Field("Brolda2", &FPSPlayer::Brolda2)
        .Field("Brolda3", &FPSPlayer::Brolda3)
        .Field("Brolda4", &FPSPlayer::Brolda4)
        .Field("Score", &FPSPlayer::Score)
        .Field("ScoreBrolda", &FPSPlayer::ScoreBrolda)
        .Field("GoldText", &FPSPlayer::GoldText)
        .Field("iconminigun", &FPSPlayer::iconminigun)
        .Field("rpgicon", &FPSPlayer::rpgicon)
        .Field("ammoGuiObj", &FPSPlayer::ammoGuiObj)
        .Field("showAmmo", &FPSPlayer::showAmmo)
        .Field("breakSound", &FPSPlayer::breakSound)
        .Field("hitMarkerSound", &FPSPlayer::hitMarkerSound)
        .Field("hitTime", &FPSPlayer::hitTime)
        .Field("zoomed", &FPSPlayer::zoomed)
        .Field("canBackstab", &FPSPlayer::canBackstab)
        .Field("paused", &FPSPlayer::paused)
        .Field("pauseTime", &FPSPlayer::pauseTime)
        .Field("pausemenu", &FPSPlayer::pausemenu)
        .Field("bulletTimeActive", &FPSPlayer::bulletTimeActive)
        .Field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed)
        .Field("initialFixedTime", &FPSPlayer::initialFixedTime)
        .Field("enterBulletTimeFx", &FPSPlayer::enterBulletTimeFx)
        .Field("exitBulletTimeFx", &FPSPlayer::exitBulletTimeFx)
        .Field("restarting", &FPSPlayer::restarting)
        .Field("FPSWalkerComponent", &FPSPlayer::FPSWalkerComponent)
        .Field("IronsightsComponent", &FPSPlayer::IronsightsComponent)
        .Field("PlayerWeaponsComponent", &FPSPlayer::PlayerWeaponsComponent)
        .Field("InputComponent", &FPSPlayer::InputComponent)
        .Field("MouseLookComponent", &FPSPlayer::MouseLookComponent)
        .Field("WeaponEffectsComponent", &FPSPlayer::WeaponEffectsComponent)
        .Field("WeaponPivotComponent", &FPSPlayer::WeaponPivotComponent)
        .Field("WeaponBehaviorComponent", &FPSPlayer::WeaponBehaviorComponent)
        .Op("ApplyDamage", &FPSPlayer::ApplyDamage)
        .Op("HealPlayer", &FPSPlayer::HealPlayer)
        .Op("Die", &FPSPlayer::Die)
        .Op("ActivateBulletTime", &FPSPlayer::ActivateBulletTime)
        .Op("RestartMap", &FPSPlayer::RestartMap)
        .Op("UpdateHitTime", &FPSPlayer::UpdateHitTime)
        .Op("Destroysound", &FPSPlayer::Destroysound);
}

void FPSPlayer::Start() {
    // Shows the life bar and the Brolda counter in survival (invulnerable otherwise), clears the
    // Brolda count and switches on the Broldas of the mode.
}

void FPSPlayer::ApplyDamage(float /*damage*/, engine::GameObject* /*attacker*/,
                            bool /*isMeleeAttack*/) {
    // Blocks with a raised blocking weapon facing the attacker, loses half the damage unless
    // invulnerable, updates the health texts, plays pain, kicks the view and dies below 1.
}

void FPSPlayer::HealPlayer(float /*healAmt*/, bool /*isHungryThirsty*/) {
    // Adds the amount to the health, capped at the maximum, and updates the health texts.
}

void FPSPlayer::Die() {
    // Ends bullet time, plays the death sound, stops movement, fades to black and shows the lost
    // screen two seconds later.
}

engine::Routine FPSPlayer::ActivateBulletTime(float /*duration*/) {
    // Holds the bullet-time flag for the duration, checking every tenth of a second.
    co_return;
}

void FPSPlayer::RestartMap() {
    // Lets time run, fades to black, stops movement and shooting, and marks the restart.
}

void FPSPlayer::UpdateHitTime() {
    // Shows the hit marker for a hit that damaged something.
}

void FPSPlayer::Destroysound() {
    // Plays the break sound of furniture and objects.
}

engine::Routine FPSPlayer::DeathRoutine() {
    // Waits two seconds after death, then shows the lost screen.
    co_return;
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::FPSPlayer>();
namespace { const engine::Registration<progress::FPSPlayer> registration; }
