// game/progress/FPSPlayer.cpp
#include "game/progress/FPSPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/host/AndroidTool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/LevelLoadFade.h"
#include "game/player/MainMenu.h"
#include "game/player/PlayerParts.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/WeaponPivot.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace progress {

void FPSPlayer::Describe(engine::TypeBuilder<FPSPlayer>& t) {
    // The names given to Op are the ones messages use: ApplyDamage sends "Die" by name, so that
    // name must match its registration here.
    t.Name("FPSPlayer")
        .Field("hitPoints", &FPSPlayer::hitPoints)
        .Field("maximumHitPoints", &FPSPlayer::maximumHitPoints)
        .Field("showHpUnderZero", &FPSPlayer::showHpUnderZero)
        .State("invulnerable", &FPSPlayer::invulnerable)
        .Field("regenerateHealth", &FPSPlayer::regenerateHealth)
        .Field("maxRegenHealth", &FPSPlayer::maxRegenHealth)
        .Field("healthRegenDelay", &FPSPlayer::healthRegenDelay)
        .Field("healthRegenRate", &FPSPlayer::healthRegenRate)
        .State("timeLastDamaged", &FPSPlayer::timeLastDamaged)
        .State("lowlife", &FPSPlayer::lowlife)
        .State("gotHitTimer", &FPSPlayer::gotHitTimer)
        .Field("painLittle", &FPSPlayer::painLittle)
        .Field("painBig", &FPSPlayer::painBig)
        .Field("painDrown", &FPSPlayer::painDrown)
        .Field("die", &FPSPlayer::die)
        .Field("dieDrown", &FPSPlayer::dieDrown)
        .Field("blockSound", &FPSPlayer::blockSound)
        .Field("otherfx", &FPSPlayer::otherfx)
        .Field("blockParticles", &FPSPlayer::blockParticles)
        .Field("blockParticlesPos", &FPSPlayer::blockParticlesPos)
        .State("blockState", &FPSPlayer::blockState)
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
        .State("hitTime", &FPSPlayer::hitTime)
        .State("zoomed", &FPSPlayer::zoomed)
        .Field("canBackstab", &FPSPlayer::canBackstab)
        .State("paused", &FPSPlayer::paused)
        .State("pauseTime", &FPSPlayer::pauseTime)
        .Field("pausemenu", &FPSPlayer::pausemenu)
        .State("bulletTimeActive", &FPSPlayer::bulletTimeActive)
        .Field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed)
        .State("initialFixedTime", &FPSPlayer::initialFixedTime)
        .Field("enterBulletTimeFx", &FPSPlayer::enterBulletTimeFx)
        .Field("exitBulletTimeFx", &FPSPlayer::exitBulletTimeFx)
        .State("restarting", &FPSPlayer::restarting)
        .Field("FPSWalkerComponent", &FPSPlayer::FPSWalkerComponent)
        .Field("IronsightsComponent", &FPSPlayer::IronsightsComponent)
        .Field("PlayerWeaponsComponent", &FPSPlayer::PlayerWeaponsComponent)
        .Field("InputComponent", &FPSPlayer::InputComponent)
        .Field("MouseLookComponent", &FPSPlayer::MouseLookComponent)
        .Field("WeaponEffectsComponent", &FPSPlayer::WeaponEffectsComponent)
        .Field("WeaponPivotComponent", &FPSPlayer::WeaponPivotComponent)
        .State("WeaponBehaviorComponent", &FPSPlayer::WeaponBehaviorComponent)
        .Op("ApplyDamage", &FPSPlayer::ApplyDamage)
        .Op("HealPlayer", &FPSPlayer::HealPlayer)
        .Op("Die", &FPSPlayer::Die)
        .Op("ActivateBulletTime", &FPSPlayer::ActivateBulletTime)
        .Op("RestartMap", &FPSPlayer::RestartMap)
        .Op("UpdateHitTime", &FPSPlayer::UpdateHitTime)
        .Op("Destroysound", &FPSPlayer::Destroysound);
}

namespace {

/// The physics step at time scale 1, once captured in this process.
std::optional<float>& CapturedFixedStep() {
    // Static inside the function, so it is built at first use and does not depend on the order in
    // which files initialise their globals.
    static std::optional<float> step;
    return step;
}

// The comma expression registers the reset callback while the globals are initialised and then
// yields true for the constant. The callback empties the captured step, so the next call of
// NormalFixedStep measures it afresh.
const bool staticsReset = (engine::Statics::OnReset([] { CapturedFixedStep().reset(); }), true);

/// Largest turn of the view's random kick target per axis, degrees.
constexpr float kKickAngle = 30.0f;
/// The fraction of the kick a blocked hit gives.
constexpr float kBlockedKick = 0.025f;
/// Bullet time moves the time scale by this many units per second of scaled frame time.
constexpr float kBulletTimeRamp = 3.0f;
/// Once back this close to 1 the time scale is set to exactly 1.
constexpr float kBulletTimeSnap = 0.05f;

}  // namespace

float FPSPlayer::NormalFixedStep() {
    std::optional<float>& step = CapturedFixedStep();
    // Only the first call reads the clock, so it has to happen before anything shortens the step.
    // With a normal step of 0.02 and a scene left at time scale 0.5 the clock holds 0.01; later
    // calls still return 0.02.
    if (!step) step = engine::time().fixedDeltaTime;
    return *step;
}

void FPSPlayer::RestoreNormalTime() {
    engine::Time& clock = engine::time();
    clock.timeScale = 1.0f;
    // The step has to go back along with the scale, since ApplyTimeScale shortens both together.
    clock.fixedDeltaTime = NormalFixedStep();
}

void FPSPlayer::Start() {
    engine::GameObject& self = gameObject();
    const player::PlayerParts parts = player::PlayerParts::OfRoot(self);
    // References already set in the scene are kept; only the empty ones are filled from the
    // player's parts, and they may still be empty afterwards, which is why later uses test them.
    if (InputComponent.get() == nullptr) InputComponent = parts.input;
    if (FPSWalkerComponent.get() == nullptr) FPSWalkerComponent = parts.walker;
    if (IronsightsComponent.get() == nullptr) IronsightsComponent = parts.sights;
    if (MouseLookComponent.get() == nullptr) MouseLookComponent = parts.mouseLook;

    // A scene that was left during bullet time kept its shortened physics step: a new level
    // always starts from the step of time scale 1.
    initialFixedTime = NormalFixedStep();
    world().time().fixedDeltaTime = initialFixedTime;

    const bool survival = engine::Prefs::GetInt(keys::SurvivalMode) == 1;
    if (engine::GameObject* bar = lifeplayerbar.get()) bar->SetActive(survival);
    // Outside survival the player cannot lose health.
    invulnerable = !survival;
    // Cleared before the counter text below reads it, so in survival the counter starts at "x0".
    engine::Prefs::SetInt(keys::Broldanumber, 0);

    const std::array<engine::GameObject*, 5> broldaObjects = {
        Brolda0.get(), Brolda1.get(), Brolda2.get(), Brolda3.get(), Brolda4.get()};
    if (!survival) {
        // Outside survival only the first object can be switched on, by either of the two keys,
        // and the rest of the setup is skipped.
        if (engine::Prefs::GetInt(keys::Brolda1) == 1 || engine::Prefs::GetInt(keys::Brolda) == 1) {
            if (broldaObjects[0] != nullptr) broldaObjects[0]->SetActive(true);
        }
        return;
    }
    if (engine::GameObject* counter = broldas.get()) {
        counter->SetActive(true);
        const auto& children = counter->transform().children();
        if (!children.empty()) {
            engine::SetTextOf(children.front()->gameObject(),
                              "x" + std::to_string(engine::Prefs::GetInt(keys::Broldanumber)));
        }
    }
    // Survival level 1 starts with all five; on other levels the stored number is used as it is.
    if (engine::Prefs::GetInt(keys::Level) == 1) engine::Prefs::SetInt(keys::Broldainitwave, 5);
    const int initial = engine::Prefs::GetInt(keys::Broldainitwave);
    // The range test guards the array index below: 3 switches on Brolda0 to Brolda2, while 0 or 6
    // switches on none.
    if (initial >= 1 && initial <= 5) {
        for (int i = 0; i < initial; ++i) {
            if (broldaObjects[static_cast<std::size_t>(i)] != nullptr) {
                broldaObjects[static_cast<std::size_t>(i)]->SetActive(true);
            }
        }
    }
}

void FPSPlayer::Update() {
    const engine::Time& clock = world().time();
    // Every hit moves timeLastDamaged, so regeneration starts only after a full healthRegenDelay
    // without one. HealPlayer itself refuses below 1 point, so the dead do not recover this way.
    if (regenerateHealth && !invulnerable && hitPoints < maxRegenHealth &&
        clock.time() > timeLastDamaged + healthRegenDelay) {
        // The last step of a regeneration ends exactly at its limit.
        HealPlayer(std::min(healthRegenRate * clock.deltaTime, maxRegenHealth - hitPoints), false);
        ShowLifeBar();
    }
    // The flag is set at 25 or below and cleared only above 75, so it does not flicker while
    // health hovers around one limit.
    if (lowlife && hitPoints > 75.0f) lowlife = false;

    // Pause comes first: when it has just stopped time, StepBulletTime sees a scale of 0 and
    // leaves it alone in the same frame.
    TogglePause();
    StepBulletTime();
}

void FPSPlayer::ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack) {
    // Death begins below 1 point, not at 0, so a remainder of 0.6 counts as dead here, in
    // HealPlayer and in the test that sends "Die".
    if (hitPoints < 1.0f) {
        // Already dead: nothing but the clamp.
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    const float now = world().time().time();

    // Decided anew for each hit and before the sound and the kick, which both depend on it.
    blockState = false;
    if (attacker != nullptr && Blocks(*attacker, isMeleeAttack)) {
        PlayOnOtherFx(blockSound);
        ShowBlockEffect();
        // Blocks has returned true only with a weapon present, so the reference can be used
        // without a test. A hit of 40 against a defence of 0.75 becomes 10, of which the player
        // then loses 5.
        damage *= 1.0f - WeaponBehaviorComponent->blockDefenseAmt;
        blockState = true;
    }

    // Set even when the hit costs no health, so a blocked hit delays regeneration as well.
    timeLastDamaged = now;
    if (!invulnerable) {
        // The player takes half of the damage it is sent.
        hitPoints -= 0.5f * damage;
        ShowLifeBar();
    }
    ShowHealth();
    if (!blockState && hitPoints <= 25.0f && hitPoints > 0.0f) lowlife = true;

    // Sound and kick get the damage after blocking but before the halving, and they also run while
    // the player is invulnerable.
    PlayPain(damage);
    KickView(damage);

    // Later hits return at the top of this method while health stays below 1, so they do not send
    // the message again.
    if (hitPoints < 1.0f) SendMessage("Die");
}

bool FPSPlayer::Blocks(const engine::GameObject& attacker, bool isMeleeAttack) const {
    const weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // Only a weapon whose zoom is a block can block, and only while the player holds that zoom.
    if (weapon == nullptr || !weapon->zoomIsBlock || weapon->blockDefenseAmt <= 0.0f || !zoomed) {
        return false;
    }
    if (!isMeleeAttack && weapon->onlyBlockMelee) return false;
    // A weapon that has just fired is not held up as a block.
    if (world().time().time() - weapon->shootStartTime < weapon->fireRate) return false;
    const engine::Transform& body = transform();
    const engine::Vec3 toAttacker = attacker.transform().position() - body.position();
    // At the very same position there is no direction to normalise, so the hit is not blocked.
    if (engine::math::Magnitude(toAttacker) <= 0.0f) return false;
    // Both vectors have length 1, so the dot product is the cosine of the angle between them: 1
    // straight ahead, 0 at the side, -1 behind. A blockCoverage of 0.5 therefore blocks attackers
    // within 60 degrees of the forward direction.
    const float facing = engine::math::Dot(body.forward(), engine::math::Normalized(toAttacker));
    return facing > weapon->blockCoverage;
}

void FPSPlayer::ShowBlockEffect() {
    engine::GameObject* effect = blockParticles.get();
    if (effect == nullptr) return;
    const engine::Transform& view = View();
    // Placed once per blocked hit, blockParticlesPos along the view direction; it is moved before
    // being switched on so that it does not appear at its old place.
    effect->transform().SetPosition(view.position() + view.forward() * blockParticlesPos);
    effect->SetActive(true);
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

void FPSPlayer::ShowHealth() {
    const int shown = engine::math::RoundToInt(hitPoints);
    player::HealthColor color = player::HealthColor::Own;
    // The color goes by the exact health and the number by the rounded one: 25.3 is shown as 25
    // but still in yellow.
    if (hitPoints <= 25.0f) {
        color = player::HealthColor::Red;
    } else if (hitPoints <= 40.0f) {
        color = player::HealthColor::Yellow;
    }
    for (player::HealthText* text : {HealthText.get(), HealthText2.get()}) {
        if (text == nullptr) continue;
        text->ShowValue(shown);
        text->SetColor(color);
    }
}

void FPSPlayer::ShowLifeBar() {
    const engine::GameObject* bar = lifeplayerbar.get();
    if (bar == nullptr) return;
    const auto& children = bar->transform().children();
    if (children.empty()) return;
    if (auto* fill = children.front()->gameObject().GetComponent<engine::Image>()) {
        // The bar is measured against a fixed 100, not maximumHitPoints, so it is full from 100
        // points up and clamped at both ends.
        fill->fillAmount = engine::math::Clamp01(hitPoints / 100.0f);
    }
}

void FPSPlayer::PlayPain(float damage) {
    const float now = world().time().time();
    // gotHitTimer holds the time up to which further pain sounds are dropped, so rapid hits do not
    // stack their cries. It advances only when a sound is really played.
    if (now <= gotHitTimer) return;
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const engine::AudioClip* pain = nullptr;
    // Held breath takes precedence over blocking. A blocked hit otherwise leaves the clip null and
    // makes no pain sound.
    if (walker != nullptr && walker->holdingBreath) {
        pain = painDrown;
    } else if (!blockState) {
        // The two comparisons are joined before the choice: a hit over 30 or health under 40 gives
        // the big cry. Health has already been reduced by this hit.
        pain = damage > 30.0f || hitPoints < 40.0f ? painBig : painLittle;
    }
    if (pain == nullptr) return;
    PlayOnOtherFx(pain);
    gotHitTimer = now + world().random().Range(0.5f, 0.75f);
}

void FPSPlayer::KickView(float damage) {
    engine::Transform& view = View();
    if (const auto* control = view.gameObject().GetComponent<player::CameraControl>()) {
        // In third person the camera sets its own rotation, so no kick is applied.
        if (control->thirdPersonActive) return;
    }
    float amount = kBlockedKick;
    if (!blockState) {
        // With painScreenKickAmt 0.02 a hit of 25 gives 0.5, and aiming halves it to 0.25. The
        // halving comes before the clamp, so a raw amount of 3 still ends at the full kick of 1.
        amount = painScreenKickAmt * damage;
        const weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get();
        // Aiming steadies the view, except behind a raised block.
        if (zoomed && (weapon == nullptr || !weapon->zoomIsBlock)) amount *= 0.5f;
    }
    amount = engine::math::Clamp01(amount);
    if (amount <= 0.0f) return;
    engine::Random& random = world().random();
    const float pitch = random.Range(-kKickAngle, kKickAngle);
    const float yaw = random.Range(-kKickAngle, kKickAngle);
    // The view look turns the view back to where the player aims over the next frames.
    const engine::Quat current = view.rotation();
    // The random turn is multiplied on the right, so it is made about the view's own axes. The
    // amount is the share of that turn taken: for a target of 30 degrees on one axis, a blocked
    // hit at 0.025 turns the view by 0.75 degrees.
    view.SetRotation(engine::math::Slerp(current, current * engine::math::Euler(pitch, yaw, 0.0f), amount));
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    // Healing cannot bring the player back once health is below 1.
    if (hitPoints < 1.0f) return;
    // The cap is tested first: 95 + 10 with a maximum of 100 ends at 100. A negative amount is
    // applied only when isHungryThirsty is set and is otherwise ignored, though the display is
    // refreshed either way.
    if (hitPoints + healAmt > maximumHitPoints) {
        hitPoints = maximumHitPoints;
    } else if (healAmt >= 0.0f || isHungryThirsty) {
        hitPoints += healAmt;
    }
    ShowHealth();
}

void FPSPlayer::Die() {
    // Clearing the flag lets the waiting ActivateBulletTime loop end at its next wake-up and makes
    // StepBulletTime lead time back to normal.
    bulletTimeActive = false;
    const player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    PlayOnOtherFx(walker != nullptr && walker->drowning ? dieDrown : die);
    StopMovement();
    FadeToBlack();
    // The lost screen is left to a routine, so Die returns at once and the fade already runs while
    // the routine waits.
    StartRoutine("DeathRoutine", DeathRoutine());
}

engine::Routine FPSPlayer::DeathRoutine() {
    co_await engine::WaitSeconds(2.0f);
    if (engine::GameObject* screen = lose.get()) screen->SetActive(true);
}

engine::Routine FPSPlayer::ActivateBulletTime(float duration) {
    // A second call during bullet time is dropped; it neither extends nor restarts the running
    // one.
    if (bulletTimeActive) co_return;
    bulletTimeActive = true;
    const float started = world().time().time();
    while (bulletTimeActive) {
        // The time is checked only after each wait of 0.1 s, so bullet time lasts slightly longer
        // than duration. The routine changes nothing but the flag; StepBulletTime does the actual
        // slowing.
        co_await engine::WaitSeconds(0.1f);
        if (world().time().time() - started > duration) {
            bulletTimeActive = false;
        }
    }
}

void FPSPlayer::StepBulletTime() {
    engine::Time& clock = world().time();
    // Nothing moves while time stands still (paused) or while a restart fade runs.
    if (clock.timeScale <= 0.0f || restarting) return;
    // The frame time is itself scaled, so the change gets slower as time slows: at scale 1 a frame
    // of 0.02 s moves the scale by 0.06, at scale 0.5 the same real frame moves it by 0.03.
    const float step = kBulletTimeRamp * clock.deltaTime;
    if (bulletTimeActive) {
        // Marks that the enter sound has been played, so it sounds once per activation and not in
        // every frame.
        if (!bulletTimeEntered_) {
            PlayOnOtherFx(enterBulletTimeFx);
            bulletTimeEntered_ = true;
        }
        // A new activation during the way back cancels the return and slows down from the current
        // scale.
        bulletTimeReturning_ = false;
        ApplyTimeScale(engine::math::MoveTowards(clock.timeScale, bulletTimeSpeed, step));
        return;
    }
    // True just in the first step after the flag dropped: it plays the exit sound and starts the
    // return phase.
    if (bulletTimeEntered_) {
        PlayOnOtherFx(exitBulletTimeFx);
        bulletTimeEntered_ = false;
        bulletTimeReturning_ = true;
    }
    // Outside bullet time and its return this method leaves the time scale alone, so values set
    // elsewhere are not overwritten.
    if (!bulletTimeReturning_) return;
    if (std::abs(clock.timeScale - 1.0f) > kBulletTimeSnap) {
        ApplyTimeScale(engine::math::MoveTowards(clock.timeScale, 1.0f, step));
    }
    // Tested again after the move instead of in an else, so the frame that comes close enough also
    // finishes: 0.92 + 0.06 = 0.98 lies within 0.05 and becomes 1.
    if (std::abs(clock.timeScale - 1.0f) <= kBulletTimeSnap) {
        // Exactly 1 again, so that nothing keeps running a few per cent slow.
        ApplyTimeScale(1.0f);
        bulletTimeReturning_ = false;
    }
}

void FPSPlayer::ApplyTimeScale(float scale) {
    engine::Time& clock = world().time();
    clock.timeScale = scale;
    // The physics step shrinks with time, so physics runs as often per real second as before: 0.02
    // at scale 0.5 becomes 0.01. It is computed from the captured step and not from the current
    // one, which would shrink further at each call.
    clock.fixedDeltaTime = initialFixedTime * scale;
    for (engine::AudioSource* source : gameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
        // Sounds under the player's object drop in pitch with the time scale and return to 1 with
        // it.
        source->pitch = scale;
    }
}

void FPSPlayer::TogglePause() {
    const player::InputControl* input = InputComponent.get();
    if (input == nullptr || !input->pausePress) return;
    // The shooter's own on-screen menu keeps the pause input for itself.
    if (const auto* menu = world().FindObjectOfType<player::MainMenu>()) {
        if (menu->menuDisplayed) return;
    }
    engine::Time& clock = world().time();
    // The time scale, not the paused flag, decides whether this press pauses or resumes.
    if (clock.timeScale > 0.0f) {
        engine::Log::Info("zanting");
        host::AndroidTool::ShowPause();
        paused = true;
        // Saved before the scale is zeroed, so a pause during bullet time resumes at the slowed
        // scale, such as 0.4, and not at 1.
        pauseTime = clock.timeScale;
        clock.timeScale = 0.0f;
        if (engine::GameObject* menu = pausemenu.get()) menu->SetActive(true);
    } else {
        paused = false;
        clock.timeScale = pauseTime;
        if (engine::GameObject* menu = pausemenu.get()) menu->SetActive(false);
    }
}

void FPSPlayer::RestartMap() {
    RestoreNormalTime();
    FadeToBlack();
    // From here StepBulletTime returns at once, so it cannot pull the time scale away from the
    // normal value restored above.
    restarting = true;
    StopMovement();
    // Otherwise a trigger held at the restart would leave the weapon marked as shooting.
    if (weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get()) weapon->shooting = false;
}

void FPSPlayer::UpdateHitTime() {
    hitTime = world().time().time();
    PlayOnOtherFx(hitMarkerSound);
}

void FPSPlayer::Destroysound() { PlayOnOtherFx(breakSound); }

void FPSPlayer::PlayOnOtherFx(const engine::AudioClip* clip) const {
    // Clips and the audio source are optional in the scene; a missing one means silence, so
    // callers pass their clips unchecked.
    if (clip == nullptr) return;
    if (engine::AudioSource* source = otherfx.get()) source->PlayOneShot(clip, 1.0f);
}

void FPSPlayer::FadeToBlack() {
    const engine::GameObject* original = levelLoadFadeObj.get();
    if (original == nullptr) return;
    // An overlay kept switched off inside the player's head-up display is copied beside itself
    // and the copy switched on; a template's copy is a root of the scene.
    engine::GameObject& copy = world().Instantiate(*original, original->isTemplate() ? nullptr
                                                                                   : original->transform().parent());
    copy.SetActive(true);
    // The fade runs on the copy, so the original overlay stays unchanged and can be copied again
    // for a later fade.
    if (auto* fade = copy.GetComponent<player::LevelLoadFade>()) fade->StartFade(engine::kBlack, 2.5f, false);
}

void FPSPlayer::StopMovement() {
    if (player::FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        // Clears the movement input held at this moment and asks the walker to end a sprint, so
        // the player does not run on with the last input during the fade.
        walker->inputX = 0.0f;
        walker->inputY = 0.0f;
        walker->cancelSprint = true;
    }
}

engine::Transform& FPSPlayer::View() const {
    // Without a main camera the callers work on the player's own transform, so the result is
    // always a valid reference.
    if (engine::Camera* camera = engine::Camera::main()) return camera->transform();
    return transform();
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::FPSPlayer>();
namespace { const engine::Registration<progress::FPSPlayer> registration; }
