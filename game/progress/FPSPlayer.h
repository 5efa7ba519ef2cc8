// game/progress/FPSPlayer.h: the player's central component: hit points, damage and healing,
// blocking, death, bullet time, the pause toggle and the head-up objects that depend on the mode.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {
class FPSRigidBodyWalker;
class Ironsights;
class InputControl;
class SmoothMouseLook;
class WeaponPivot;
class HealthText;
}  // namespace player
namespace weapons {
class PlayerWeapons;
class WeaponEffects;
class WeaponBehavior;
}  // namespace weapons

namespace progress {

class FPSPlayer : public engine::Behaviour {
public:
    // --- health ---------------------------------------------------------------------------------
    /// Current health; below 1 the player is dead.
    float hitPoints = 100.0f;
    /// Upper limit for healing.
    float maximumHitPoints = 200.0f;
    /// Keeps negative health instead of clamping it to 0.
    bool showHpUnderZero = false;
    /// Damage does not reduce health (outside survival, and while an end screen shows).
    bool invulnerable = false;
    /// Health regenerates by itself after a delay.
    bool regenerateHealth = false;
    /// Regeneration stops at this health.
    float maxRegenHealth = 0.0f;
    /// Seconds after the last damage before regeneration starts.
    float healthRegenDelay = 0.0f;
    /// Regeneration speed, health points per second.
    float healthRegenRate = 0.0f;
    /// Game time of the last damage, seconds.
    float timeLastDamaged = 0.0f;
    /// Low-health state; cleared when health rises above 75.
    bool lowlife = false;
    /// Earliest game time of the next pain sound, seconds.
    float gotHitTimer = 0.0f;

    // --- sounds ---------------------------------------------------------------------------------
    /// Pain sound of a small hit.
    const engine::AudioClip* painLittle = nullptr;
    /// Pain sound of a big hit or at low health.
    const engine::AudioClip* painBig = nullptr;
    /// Pain sound while holding breath under water.
    const engine::AudioClip* painDrown = nullptr;
    /// Death sound.
    const engine::AudioClip* die = nullptr;
    /// Death sound when drowning.
    const engine::AudioClip* dieDrown = nullptr;
    /// Sound of a successful block.
    const engine::AudioClip* blockSound = nullptr;
    /// Plays the pain, death and block sounds.
    engine::Ref<engine::AudioSource> otherfx;

    // --- blocking -------------------------------------------------------------------------------
    /// Effect shown in front of the camera at a successful block.
    engine::Ref<engine::GameObject> blockParticles;
    /// Distance in front of the camera of the block effect, metres.
    float blockParticlesPos = 0.0f;
    /// The last hit was blocked.
    bool blockState = false;

    // --- view kick ------------------------------------------------------------------------------
    /// Scale of the camera kick a hit gives (tuning).
    float painScreenKickAmt = 0.0f;

    // --- head-up objects ------------------------------------------------------------------------
    /// The survival life bar; its first child's image fill shows health / 100.
    engine::Ref<engine::GameObject> lifeplayerbar;
    /// Numeric health display.
    engine::Ref<player::HealthText> HealthText;
    /// Second numeric health display.
    engine::Ref<player::HealthText> HealthText2;
    /// Template of the full-screen fade overlay spawned on death and restart.
    engine::Ref<engine::GameObject> levelLoadFadeObj;
    /// The lost end screen, switched on 2 s after death.
    engine::Ref<engine::GameObject> lose;
    /// The Brolda counter object; its first child's text shows "x" + the Broldas alive.
    engine::Ref<engine::GameObject> broldas;
    /// Brolda objects switched on at level start, by count.
    engine::Ref<engine::GameObject> Brolda0;
    engine::Ref<engine::GameObject> Brolda1;
    engine::Ref<engine::GameObject> Brolda2;
    engine::Ref<engine::GameObject> Brolda3;
    engine::Ref<engine::GameObject> Brolda4;
    /// Score pop-up switched by kills and breakables.
    engine::Ref<engine::GameObject> Score;
    /// Score pop-up switched when a Brolda breaks something or is killed.
    engine::Ref<engine::GameObject> ScoreBrolda;
    /// The object carrying the level's score text.
    engine::Ref<engine::GameObject> GoldText;
    /// Minigun icon, switched on when the minigun is picked up.
    engine::Ref<engine::GameObject> iconminigun;
    /// Rocket-launcher icon, switched on when the launcher is picked up.
    engine::Ref<engine::GameObject> rpgicon;
    /// Template of the ammunition display the weapon inventory spawns.
    engine::Ref<engine::GameObject> ammoGuiObj;
    /// Shows the ammunition display when true.
    bool showAmmo = true;
    /// Break sound of furniture and objects.
    const engine::AudioClip* breakSound = nullptr;
    /// Hit-marker sound played on a damaging hit.
    const engine::AudioClip* hitMarkerSound = nullptr;
    /// Game time of the last damaging hit the player made (hit marker), seconds.
    float hitTime = -10.0f;

    // --- view and weapons state -----------------------------------------------------------------
    /// Aiming through the sights; the weapons clear it when switching.
    bool zoomed = false;
    /// A melee swing from behind may backstab.
    bool canBackstab = false;

    // --- pause ----------------------------------------------------------------------------------
    /// The game is paused through the pause input.
    bool paused = false;
    /// Time scale saved when pausing.
    float pauseTime = 1.0f;
    /// The pause menu object (carries the pause menu component).
    engine::Ref<engine::GameObject> pausemenu;

    // --- bullet time ----------------------------------------------------------------------------
    /// Bullet time is running.
    bool bulletTimeActive = false;
    /// Target time scale during bullet time, 0..1.
    float bulletTimeSpeed = 0.0f;
    /// Physics step at time scale 1, seconds.
    float initialFixedTime = 0.0f;
    /// Sound played when bullet time begins.
    const engine::AudioClip* enterBulletTimeFx = nullptr;
    /// Sound played when bullet time ends.
    const engine::AudioClip* exitBulletTimeFx = nullptr;
    /// A restart fade is running.
    bool restarting = false;

    // --- player-side components -----------------------------------------------------------------
    /// The body's movement.
    engine::Ref<player::FPSRigidBodyWalker> FPSWalkerComponent;
    /// The sights.
    engine::Ref<player::Ironsights> IronsightsComponent;
    /// The weapon inventory.
    engine::Ref<weapons::PlayerWeapons> PlayerWeaponsComponent;
    /// The per-frame input flags.
    engine::Ref<player::InputControl> InputComponent;
    /// The view look.
    engine::Ref<player::SmoothMouseLook> MouseLookComponent;
    /// Impact effects of the weapons.
    engine::Ref<weapons::WeaponEffects> WeaponEffectsComponent;
    /// The weapon pivot.
    engine::Ref<player::WeaponPivot> WeaponPivotComponent;
    /// The weapon in hand; the inventory writes it on each switch.
    engine::Ref<weapons::WeaponBehavior> WeaponBehaviorComponent;

    /// Finds the player-side components left unset, puts the physics step back to its value at
    /// time scale 1 and sets up the head-up objects of the mode (life bar, Brolda counter,
    /// Broldas; invulnerable outside survival).
    void Start() override;
    /// Regenerates health, opens and closes the pause menu on the pause input, and moves the
    /// time scale into and out of bullet time.
    void Update() override;

    /// Takes damage (points sent; the player loses half) from an attacker object (null for none),
    /// blocked by a raised blocking weapon when facing the attacker.
    void ApplyDamage(float damage, engine::GameObject* attacker = nullptr,
                     bool isMeleeAttack = false);
    /// Heals by healAmt points (negative for hunger and thirst), capped at maximumHitPoints.
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    /// Dies: death sound, movement stopped, fade to black, lost screen after 2 s.
    void Die();
    /// Runs bullet time for duration seconds (ends at once when already running).
    engine::Routine ActivateBulletTime(float duration);
    /// Fades and resets the inputs to restart the map.
    void RestartMap();
    /// Shows the hit marker for a damaging hit.
    void UpdateHitTime();
    /// Plays the break sound of an object.
    void Destroysound();

    /// The physics step at time scale 1, seconds: the engine's step when this is first asked in
    /// the process (a player's first start), the same value for every later scene.
    static float NormalFixedStep();
    /// Sets the time scale to 1 and the physics step to NormalFixedStep() (for the buttons that
    /// leave a screen, so that no bullet-time step outlives it).
    static void RestoreNormalTime();

    static void Describe(engine::TypeBuilder<FPSPlayer>& t);

private:
    /// Waits 2 s, then shows the lost screen.
    engine::Routine DeathRoutine();
    /// Part of ApplyDamage: whether a raised blocking weapon stops this hit from the attacker.
    bool Blocks(const engine::GameObject& attacker, bool isMeleeAttack) const;
    /// Shows the block effect about blockParticlesPos in front of the view.
    void ShowBlockEffect();
    /// Shows the health on both health texts, rounded, in its own colour, yellow or red.
    void ShowHealth();
    /// Sets the survival life bar's fill to hitPoints / 100 (clamped to 0..1).
    void ShowLifeBar();
    /// Plays the pain sound of a hit of `damage` points, at most once per gotHitTimer.
    void PlayPain(float damage);
    /// Turns the view a little towards a random rotation, more for bigger hits.
    void KickView(float damage);
    /// Plays a clip once at full volume on otherfx.
    void PlayOnOtherFx(const engine::AudioClip* clip) const;
    /// Spawns a copy of the fade overlay and fades the screen to black over 2.5 s.
    void FadeToBlack();
    /// Stops the body's movement input (death and restart).
    void StopMovement();
    /// The pause toggle on the pause input.
    void TogglePause();
    /// One frame of bullet time: the ramp into it and back out of it.
    void StepBulletTime();
    /// Applies a time scale to the physics step and the pitch of the player's sound sources.
    void ApplyTimeScale(float scale);
    /// The view: the main camera, else the player's own transform.
    engine::Transform& View() const;

    bool bulletTimeEntered_ = false;    // in bullet time: the enter sound played
    bool bulletTimeReturning_ = false;  // bullet time ended: the scale is on its way back to 1
};

}  // namespace progress
