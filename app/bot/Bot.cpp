#include "app/bot/Bot.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/store/Prefs.h"
#include "game/player/Ironsights.h"
#include "game/player/PlayerParts.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace bot {
namespace {

// Distances the bot keeps, metres: from an NPC with a gun in hand, and to what it breaks.
constexpr float kTooClose = 6.0f;
constexpr float kFarEnough = 14.0f;
constexpr float kShootFrom = 7.0f;
constexpr float kSwingFrom = 1.4f;
constexpr float kTakeFrom = 1.6f;
// Health below which a health pickup it has seen is worth walking to.
constexpr float kWantsHealth = 60.0f;
// Seconds it tries to reach a thing before giving it up.
constexpr double kGiveUpAfter = 15.0;
// Degrees off the aim within which it fires at what it aims at.
constexpr float kFireWithin = 3.0f;
// Seconds between weapon switches (a switch takes 0.87 s).
constexpr double kSwitchEvery = 1.5;

bool HasAmmo(const weapons::WeaponBehavior& weapon) {
    return weapon.IsMelee() || weapon.nonReloadWeapon || weapon.bulletsLeft > 0 || weapon.ammo > 0;
}

}  // namespace

Bot::Bot(std::uint64_t seed, bool playOn) : random_(seed * 2654435761u + 12345u), playOn_(playOn) {}

std::optional<BotClick> Bot::Tick(engine::World& world, engine::Input& input, double now) {
    const Outcome shown = BotScreens::ShownOutcome(world);
    if (shown != Outcome::None) outcome_ = shown;
    if (auto click = BotScreens::Answer(world, playOn_)) {
        controls_.Release(input);
        if (click->path.ends_with("Next") || click->path.ends_with("Retry")) outcome_ = Outcome::None;
        return click;
    }
    const player::PlayerParts parts = player::PlayerParts::InScene();
    const engine::GameObject* camera = parts.cameraObj.get();
    const progress::FPSPlayer* health = parts.health.get();
    if (camera == nullptr || health == nullptr || health->hitPoints < 1.0f || shown != Outcome::None) {
        controls_.Release(input);
        return std::nullopt;
    }
    feet_ = parts.playerObj->transform().position();
    eye_ = camera->transform().position();
    lastHealth_ = health_;
    health_ = health->hitPoints;
    survival_ = engine::Prefs::GetInt(progress::keys::SurvivalMode) == 1;
    const weapons::WeaponBehavior* weapon = parts.currentWeapon();
    melee_ = weapon != nullptr && weapon->IsMelee();
    reach_ = melee_ ? kSwingFrom : kShootFrom;

    sight_.Look(camera->transform(), random_, now);
    Hands hands;
    Play(world, now, hands);
    ChooseWeapon(now, hands);
    if (weapon != nullptr && !melee_ && weapon->doReload && weapon->bulletsLeft == 0 && weapon->ammo > 0) {
        hands.reload = true;
        hands.fire = false;
    }
    walker_.Moved(feet_, engine::math::Magnitude(hands.walk) > 0.0f, now);
    if (walker_.stuck()) {
        hands.jump = true;
        side_ = -side_;
        sideUntil_ = now + 0.6;
    }
    const float degreesPerUnit = parts.mouseLook ? parts.mouseLook->sensitivityAmt : 4.0f;
    controls_.Feed(input, camera->transform(), degreesPerUnit, hands);
    return std::nullopt;
}

const Sighting* Bot::Nearest(Seen kind) const {
    const Sighting* nearest = nullptr;
    float best = 0.0f;
    for (const Sighting& s : sight_.memory()) {
        if (s.kind != kind) continue;
        bool skipped = false;
        for (const auto& given : givenUp_) skipped = skipped || given.get() == s.object.get();
        if (skipped) continue;
        const float d = engine::math::Distance(s.point, feet_);
        if (nearest == nullptr || d < best) {
            nearest = &s;
            best = d;
        }
    }
    return nearest;
}

void Bot::Play(engine::World& /*world*/, double now, Hands& hands) {
    if (health_ < lastHealth_ && Nearest(Seen::Enemy) == nullptr) spinUntil_ = now + 1.5;
    const Sighting* target = nullptr;
    if (const Sighting* enemy = Nearest(Seen::Enemy)) {
        Fight(*enemy, now, hands);
        return;
    }
    if (now < spinUntil_) {
        hands.turn = 8.0f;
        return;
    }
    if (health_ < kWantsHealth) target = Nearest(Seen::Health);
    if (target == nullptr && !survival_) target = Nearest(Seen::Furniture);
    if (target == nullptr) target = Nearest(Seen::Weapon);
    if (target == nullptr && survival_) target = Nearest(Seen::Ammo);
    if (target == nullptr) {
        goal_ = {};
        Explore(now, hands);
        return;
    }
    if (goal_.get() != target->object.get()) {
        goal_ = target->object;
        goalSince_ = now;
    } else if (now - goalSince_ > kGiveUpAfter) {
        givenUp_.push_back(goal_);
        goal_ = {};
        return;
    }
    if (target->kind == Seen::Furniture) {
        Break(*target, now, hands);
    } else {
        Fetch(*target, now, hands);
    }
}

void Bot::Fight(const Sighting& enemy, double now, Hands& hands) {
    engine::Vec3 aim = enemy.point;
    hands.lookAt = aim;
    const float distance = engine::math::Distance(feet_, enemy.point);
    const auto& centre = sight_.centre();
    const bool onTarget = centre && centre->object.get() == enemy.object.get();
    if (onTarget && distance < (melee_ ? kSwingFrom + 0.6f : 40.0f)) hands.fire = true;
    if (now >= sideUntil_) {
        side_ = random_.value() < 0.5f ? -1.0f : 1.0f;
        sideUntil_ = now + random_.Range(0.8f, 2.0f);
    }
    engine::Vec3 toward = enemy.point - feet_;
    toward.y = 0.0f;
    toward = engine::math::Normalized(toward);
    const engine::Vec3 aside{toward.z * side_, 0.0f, -toward.x * side_};
    if (melee_) {
        hands.walk = walker_.Toward(feet_, enemy.point, now);
    } else if (distance < kTooClose) {
        hands.walk = aside - toward;
    } else if (distance > kFarEnough) {
        hands.walk = walker_.Toward(feet_, enemy.point, now);
    } else {
        hands.walk = aside;
    }
}

void Bot::Break(const Sighting& furniture, double now, Hands& hands) {
    const float distance = engine::math::Distance(eye_, furniture.point);
    const auto& centre = sight_.centre();
    const bool onTarget = centre && centre->object.get() == furniture.object.get();
    if (distance > reach_ || (!onTarget && distance > 2.0f && now - goalSince_ > 3.0)) {
        hands.walk = walker_.Toward(feet_, furniture.point, now);
    }
    if (distance < reach_ + 6.0f) hands.lookAt = furniture.point;
    else if (engine::math::Magnitude(hands.walk) > 0.0f) hands.lookAt = eye_ + hands.walk * 10.0f;
    if (onTarget && distance <= reach_ + 0.3f) hands.fire = true;
}

void Bot::Fetch(const Sighting& pickup, double now, Hands& hands) {
    const float distance = engine::math::Distance(eye_, pickup.point);
    if (distance > kTakeFrom) hands.walk = walker_.Toward(feet_, pickup.point, now);
    if (distance < 5.0f) {
        hands.lookAt = pickup.point;
    } else if (engine::math::Magnitude(hands.walk) > 0.0f) {
        hands.lookAt = eye_ + hands.walk * 10.0f;
    }
    const auto& centre = sight_.centre();
    if (distance < 2.4f && centre && centre->object.get() == pickup.object.get()) hands.use = (now - goalSince_) > 0.0;
}

void Bot::Explore(double now, Hands& hands) {
    auto& goal = walker_.exploring();
    if (goal && engine::math::Distance(*goal, feet_) < 1.5f) {
        goal.reset();
        spinUntil_ = now + 2.0;  // a look round at each place reached
    }
    if (!goal || walker_.stuck()) goal = walker_.Unvisited(feet_, random_);
    if (!goal) {
        hands.turn = 6.0f;
        return;
    }
    hands.walk = walker_.Toward(feet_, *goal, now);
    if (engine::math::Magnitude(hands.walk) == 0.0f) {
        goal.reset();
        return;
    }
    // Looks along the way, swinging a little to both sides so that its rays see about.
    const float swing = 30.0f * std::sin(static_cast<float>(now) * 1.7f);
    const float a = std::atan2(hands.walk.x, hands.walk.z) + swing * 3.14159265f / 180.0f;
    hands.lookAt = eye_ + engine::Vec3(std::sin(a), -0.15f, std::cos(a)) * 10.0f;
}

void Bot::ChooseWeapon(double now, Hands& hands) {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    const weapons::PlayerWeapons* inventory = parts.inventory.get();
    if (inventory == nullptr || now - switchedAt_ < kSwitchEvery) return;
    const weapons::WeaponBehavior* held = parts.currentWeapon();
    if (held != nullptr && !held->IsMelee() && HasAmmo(*held)) return;
    // The highest numbered gun it owns with bullets, else the knife.
    int wanted = 0;
    for (int n = 9; n >= 2 && wanted == 0; --n) {
        if (static_cast<std::size_t>(n) >= inventory->weaponOrder.size()) continue;
        const engine::GameObject* object = inventory->weaponOrder[static_cast<std::size_t>(n)].get();
        const auto* weapon = object != nullptr ? object->GetComponent<weapons::WeaponBehavior>() : nullptr;
        if (weapon != nullptr && weapon->haveWeapon && !weapon->IsMelee() && HasAmmo(*weapon)) wanted = n;
    }
    if (wanted == 0 && (held == nullptr || !held->IsMelee())) wanted = 1;
    if (wanted == 0 || wanted == inventory->currentWeapon) return;
    hands.weapon = wanted;
    switchedAt_ = now;
}

}  // namespace bot
