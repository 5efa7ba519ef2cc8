/*
 * Wears a prop down hit by hit, then shatters it, pays for it and removes it. ApplyDamage takes
 * the points, starts the particles and the sound, and picks one of two entry points by who struck;
 * both lead to Shatter, which differs only in the pop-up used and in whether bullet time may
 * follow. StartExplosion and StartExplosionBrolda are also registered as operations, and called
 * that way they shatter the object without looking at its hit points.
 */
#include "game/npc/BreakableObject.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/npc/RewardPopup.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "engine/render/Render.h"

namespace npc {

void BreakableObject::Describe(engine::TypeBuilder<BreakableObject>& t) {
    t.Name("BreakableObject")
        .State("hitPoints", &BreakableObject::hitPoints)
        .State("breakParticles", &BreakableObject::breakParticles)
        .State("broken", &BreakableObject::broken)
        .State("myTransform", &BreakableObject::myTransform)
        .Field("sloMoKillChance", &BreakableObject::sloMoKillChance)
        .Field("robot", &BreakableObject::robot)
        .Op("ApplyDamage", &BreakableObject::ApplyDamage)
        .Op("StartExplosion", &BreakableObject::StartExplosion)
        .Op("StartExplosionBrolda", &BreakableObject::StartExplosionBrolda);
}

namespace {

using engine::Prefs;
namespace keys = progress::keys;

/// Every breakable starts with this many hit points, whatever the scene says.
constexpr float kBreakableHitPoints = 50.0f;
/// The three gold rewards of a break, drawn with equal chance.
constexpr std::array<int, 3> kBreakRewards = {50, 100, 150};

/// Gold is paid in story and non-stop levels only, until the level is decided.
bool PaysGold(bool robot) {
    // All four conditions must hold; a missing one costs both the gold and the pop-up, but the
    // object still shatters.
    return !robot && Prefs::GetInt(keys::FREEMODE) == 0 && Prefs::GetInt(keys::SurvivalMode) == 0 &&
           Prefs::GetInt(keys::EndLevel) == 0;
}

}  // namespace

void BreakableObject::Awake() {
    hitPoints = kBreakableHitPoints;
    breakParticles = gameObject().GetComponent<engine::ParticleSystem>();
    myTransform = &transform();
}

void BreakableObject::ApplyDamage(float damage, bool isbrolda) {
    hitPoints -= damage;
    // The broken flag stops further hits from paying and shattering again once the points have run
    // out.
    if (hitPoints > 0.0f || broken) return;
    if (engine::ParticleSystem* particles = breakParticles.get()) particles->Play();
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) {
        const float scale = world().time().timeScale;
        // The pitch follows the time scale, so the sound deepens in slow motion: at a scale of 0.5
        // it lies between 0.475 and 0.5.
        sound->pitch = world().random().Range(0.95f * scale, scale);
        sound->Play();
    }
    if (isbrolda) {
        StartExplosionBrolda();
    } else {
        StartExplosion();
    }
    broken = true;
}

void BreakableObject::StartExplosion() { Shatter(true); }

void BreakableObject::StartExplosionBrolda() { Shatter(false); }

void BreakableObject::Shatter(bool byPlayer) {
    // The pieces must be let go before the object is destroyed at the end, because until then they
    // are its children.
    gameObject().BroadcastMessage("Explode");
    const player::PlayerParts parts = player::PlayerParts::InScene();
    progress::FPSPlayer* fps = parts.health.get();
    if (fps != nullptr) fps->Destroysound();
    if (PaysGold(robot)) {
        // The draw has to stay within 0 to 2, the indices of the three rewards.
        const int reward = kBreakRewards[static_cast<std::size_t>(world().random().Range(0, 3))];
        engine::GameObject* popup = nullptr;
        if (fps != nullptr) popup = byPlayer ? fps->Score.get() : fps->ScoreBrolda.get();
        ShowRewardPopup(popup, "+" + std::to_string(reward));
        AddLevelGold(reward);
    }
    // With a chance of 0.5 a draw of 0.3 starts bullet time and 0.7 does not. For an NPC's break
    // no number is drawn.
    if (byPlayer && world().random().value() <= sloMoKillChance) StartPlayerBulletTime(1.0f);
    // The marks and arrows stuck in it go back to the pool and fall; the object itself goes.
    ReleaseStuckObjects(gameObject());
    world().Destroy(gameObject());
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::BreakableObject>();
namespace { const engine::Registration<npc::BreakableObject> registration; }
