#include "app/bot/Bot.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/io/ObjectPaths.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/store/Prefs.h"
#include "game/npc/AI.h"
#include "game/player/PlayerParts.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace bot {
namespace {

// Distances, metres: a gun in hand keeps an NPC between kTooClose and kFarEnough; furniture is
// shot from kShootFrom or nearer, struck from kSwingFrom; a pickup is taken standing kTakeFrom
// from it along the ground.
constexpr float kTooClose = 6.0f;
constexpr float kFarEnough = 14.0f;
constexpr float kShootFrom = 7.0f;
constexpr float kSwingFrom = 1.4f;
constexpr float kTakeFrom = 1.0f;
// How near the eye must be to a pickup to take it with the use action, metres (its reach is 2.5).
constexpr float kUseFrom = 2.4f;
// Health below which a health pickup it has seen is worth walking to.
constexpr float kWantsHealth = 60.0f;
// Seconds it tries to reach a thing without coming kCloser metres nearer before giving it up.
constexpr double kGiveUpAfter = 15.0;
constexpr float kCloser = 1.0f;
// Seconds between weapon switches (a switch takes 0.87 s).
constexpr double kSwitchEvery = 1.5;
// The guns by the bot's liking: the rifles, the MP5, the shotgun, the pistol, then the sniper
// rifle and the bow (slow to shoot again).
constexpr int kLiking[] = {5, 6, 4, 3, 2, 7, 8};
// How near it lets itself come to a barrel and to a mine, metres: a barrel's blast reaches 7 m, a
// mine goes off when walked on and its blast reaches 5 m.
constexpr float kBarrelReach = 8.0f;
constexpr float kMineReach = 3.0f;
// Ticks between looks for a screen with buttons while none is up (a tenth of a second at 60
// frames a second: as long as a person takes to see one come up).
constexpr int kScreenLookEvery = 6;
// How far it hears an NPC, metres.
constexpr float kEarshot = 30.0f;
// Seconds after a look toward a sound before another sound turns it.
constexpr double kHearAgainAfter = 3.0;

bool HasAmmo(const weapons::WeaponBehavior& weapon) {
    return weapon.IsMelee() || weapon.nonReloadWeapon || weapon.bulletsLeft > 0 || weapon.ammo > 0;
}

}  // namespace

// The run's seed stirred, so that the bot's sequence is not the world's own sequence again.
Bot::Bot(std::uint64_t seed, bool playOn) : random_(seed * 2654435761u + 12345u), playOn_(playOn) {}

std::optional<BotClick> Bot::Tick(engine::World& world, engine::Input& input, double now) {
    // It looks for screens with buttons every few ticks, and every tick while one is up.
    ScreenAnswer answer;
    if (--screenWait_ <= 0) {
        answer = BotScreens::Answer(world, playOn_);
        screenWait_ = answer.up ? 1 : kScreenLookEvery;
    }
    const Outcome shown = answer.shown;
    if (shown != Outcome::None) outcome_ = shown;
    if (answer.click) {
        controls_.Release(input);
        if (shown != Outcome::None) outcome_ = Outcome::None;  // on to the next level, or again
        return std::move(answer.click);
    }
    const player::PlayerParts parts = player::PlayerParts::InScene();
    const engine::GameObject* camera = parts.cameraObj.get();
    const progress::FPSPlayer* health = parts.health.get();
    if (camera == nullptr || health == nullptr || health->hitPoints < 1.0f || shown != Outcome::None) {
        controls_.Release(input);
        return std::nullopt;
    }
    if (parts.playerObj.get() != player_.get()) Begin(parts.playerObj);
    feet_ = parts.playerObj->transform().position();
    eye_ = camera->transform().position();
    lastHealth_ = health_;
    health_ = health->hitPoints;
    survival_ = engine::Prefs::GetInt(progress::keys::SurvivalMode) == 1;
    const weapons::WeaponBehavior* weapon = parts.currentWeapon();
    melee_ = weapon != nullptr && weapon->IsMelee();
    reach_ = melee_ ? kSwingFrom : kShootFrom;

    sight_.Look(camera->transform(), random_, now);
    if (survival_) Listen(world, now);
    Hands hands;
    Play(world, now, hands);
    ChooseWeapon(parts, now, hands);
    if (weapon != nullptr && !melee_ && weapon->doReload && weapon->bulletsLeft == 0 && weapon->ammo > 0) {
        hands.reload = true;
        hands.fire = false;
    }
    KeepClear(hands);
    walker_.Moved(feet_, engine::math::Magnitude(hands.walk) > 0.0f, now);
    if (walker_.stuck()) {
        // Something in the way: a jump over it, a door opened, a step aside.
        hands.jump = true;
        hands.use = true;
        side_ = -side_;
        sideUntil_ = now + 0.6;
    }
    const float degreesPerUnit = parts.mouseLook ? parts.mouseLook->sensitivityAmt : 4.0f;
    controls_.Feed(input, camera->transform(), degreesPerUnit, hands);
    return std::nullopt;
}

void Bot::Begin(const engine::Ref<engine::GameObject>& player) {
    // A new level: what it saw and where it went were another level's.
    player_ = player;
    sight_ = BotSight();
    walker_ = BotWalker();
    goal_ = {};
    givenUp_.clear();
    spinUntil_ = heardUntil_ = sideUntil_ = -1.0;
    health_ = lastHealth_ = 100.0f;
}

void Bot::Listen(const engine::World& world, double now) {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    if (audio == nullptr) return;
    const auto& sounds = audio->started();
    if (heardCount_ > sounds.size()) heardCount_ = 0;
    for (; heardCount_ < sounds.size(); ++heardCount_) {
        // An NPC's shot, cry or step within earshot: it turns to it when it sees nothing to fight.
        const engine::GameObject* source = engine::io::FindByPath(world, sounds[heardCount_].sourcePath);
        if (source == nullptr || source->GetComponentInParent<npc::AI>() == nullptr) continue;
        const engine::Vec3 at = source->transform().position() + engine::Vec3(0.0f, 1.2f, 0.0f);
        if (engine::math::Distance(at, eye_) > kEarshot) continue;
        if (now < heardUntil_ + kHearAgainAfter) continue;  // it has just looked round for one
        heard_ = at;
        heardUntil_ = now + 1.0;
    }
}

void Bot::KeepClear(Hands& hands) const {
    // Barrels and mines it has seen push its walk away from them, harder the nearer it is.
    engine::Vec3 away{0.0f};
    for (const Sighting& s : sight_.memory()) {
        if (s.kind != Seen::Barrel && s.kind != Seen::Mine) continue;
        const float reach = s.kind == Seen::Barrel ? kBarrelReach : kMineReach;
        engine::Vec3 off = feet_ - s.point;
        off.y = 0.0f;
        const float distance = engine::math::Magnitude(off);
        if (distance >= reach) continue;
        away += engine::math::Normalized(off) * (2.0f * (reach - distance) / reach);
    }
    if (engine::math::Magnitude(away) == 0.0f) return;
    hands.walk = engine::math::Normalized(hands.walk) + away;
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

void Bot::Play(engine::World& world, double now, Hands& hands) {
    Act(world, now, hands);
    // It turns to what it heard, to see it, and goes on walking where it meant to.
    if (survival_ && now < heardUntil_ && Nearest(Seen::Enemy) == nullptr) hands.lookAt = heard_;
}

void Bot::Act(engine::World& /*world*/, double now, Hands& hands) {
    // Outside survival nothing can hurt the player: the NPCs are left alone.
    const Sighting* enemy = survival_ ? Nearest(Seen::Enemy) : nullptr;
    if (survival_ && health_ < lastHealth_ && enemy == nullptr && now >= heardUntil_) spinUntil_ = now + 1.5;
    const Sighting* target = health_ < kWantsHealth ? Nearest(Seen::Health) : nullptr;
    if (target == nullptr && enemy != nullptr) {
        Fight(*enemy, now, hands);
        return;
    }
    if (target == nullptr && now < spinUntil_) {
        hands.turn = 8.0f;
        return;
    }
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
        closerAt_ = now;
        closest_ = engine::math::Distance(feet_, target->point);
    } else if (const float d = engine::math::Distance(feet_, target->point); d < closest_ - kCloser) {
        // Still getting nearer, however far it had to go round the fights on the way.
        closest_ = d;
        closerAt_ = now;
    } else if (now - closerAt_ > kGiveUpAfter) {
        std::erase_if(givenUp_, [](const engine::Ref<engine::GameObject>& given) { return !given; });
        givenUp_.push_back(goal_);
        goal_ = {};
        return;
    }
    if (target->kind == Seen::Furniture) {
        Break(*target, now, hands);
        return;
    }
    Fetch(*target, now, hands);
    // On the way to health it keeps shooting at what comes near, until the pickup is in reach.
    if (enemy != nullptr && engine::math::Distance(eye_, target->point) > kUseFrom) Shoot(*enemy, hands);
}

void Bot::Shoot(const Sighting& enemy, Hands& hands) {
    hands.lookAt = enemy.point;
    const float distance = engine::math::Distance(feet_, enemy.point);
    const auto& centre = sight_.centre();
    const bool onTarget = centre && centre->object.get() == enemy.object.get();
    hands.fire = onTarget && distance < (melee_ ? kSwingFrom + 0.6f : BotSight::kSightRange);
}

void Bot::Fight(const Sighting& enemy, double now, Hands& hands) {
    Shoot(enemy, hands);
    const float distance = engine::math::Distance(feet_, enemy.point);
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
    // A pickup on the floor is solid: the body stops short of it, so it walks until it stands
    // beside it (measured along the ground) and takes it from there, looking down at it.
    engine::Vec3 flat = pickup.point - feet_;
    flat.y = 0.0f;
    if (engine::math::Magnitude(flat) > kTakeFrom) hands.walk = walker_.Toward(feet_, pickup.point, now);
    if (distance < 5.0f) {
        hands.lookAt = pickup.point;
    } else if (engine::math::Magnitude(hands.walk) > 0.0f) {
        hands.lookAt = eye_ + hands.walk * 10.0f;
    }
    const auto& centre = sight_.centre();
    if (distance < kUseFrom && centre && centre->object.get() == pickup.object.get()) hands.use = true;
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

void Bot::ChooseWeapon(const player::PlayerParts& parts, double now, Hands& hands) {
    const weapons::PlayerWeapons* inventory = parts.inventory.get();
    if (inventory == nullptr || now - switchedAt_ < kSwitchEvery) return;
    const weapons::WeaponBehavior* held = parts.currentWeapon();
    if (held != nullptr && !held->IsMelee() && HasAmmo(*held)) return;
    // The first gun of its liking it owns with bullets, else the knife.
    int wanted = 0;
    for (int n : kLiking) {
        if (wanted != 0) break;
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
