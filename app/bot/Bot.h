// app/bot/Bot.h: a player that plays a level by itself, through the same input as a person: the
// screens' buttons, the look axes, the walk buttons, fire, reload, use, jump and the weapon keys.
// It knows the world only through what it sees (BotSight: rays from the camera), what it hears
// (the NPCs' sounds: it turns to them) and the map's walkable ground (path queries on the
// navigation mesh, as a player knows the map), and it reads
// its own state as the HUD shows it (health, the weapon in hand and its bullets, the weapons it
// owns). On a story level it breaks furniture until the score reaches the target; in survival it
// fights the NPCs it sees, keeps its distance and picks up health and ammunition; it answers the
// screens that come up (BotScreens). Every choice is drawn from its own random numbers, seeded
// from the run's seed, so the same run plays the same way, and the game's own random sequence is
// left as it would be without the bot (a replay of the bot's input needs no bot).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/bot/BotControls.h"
#include "app/bot/BotScreens.h"
#include "app/bot/BotSight.h"
#include "app/bot/BotWalker.h"
#include "engine/core/Random.h"

namespace engine {
class Input;
class World;
}  // namespace engine
namespace player {
struct PlayerParts;
}

namespace bot {

/// The bot.
class Bot {
public:
    /// Seeded from the run's seed; `playOn`: on an end screen it takes the next level (or a
    /// retry) instead of stopping there.
    Bot(std::uint64_t seed, bool playOn);

    /// One tick between frames at run time `now` (seconds): answers a screen with buttons (the
    /// click it made), or looks, decides and feeds the input for the next frame.
    std::optional<BotClick> Tick(engine::World& world, engine::Input& input, double now);

    /// The outcome the last end screen showed (None while the level is on).
    Outcome outcome() const { return outcome_; }
    /// What the bot has seen and remembers.
    const BotSight& sight() const { return sight_; }

private:
    void Play(engine::World& world, double now, Hands& hands);
    void Act(engine::World& world, double now, Hands& hands);
    void Fight(const Sighting& enemy, double now, Hands& hands);
    void Shoot(const Sighting& enemy, Hands& hands);
    void Break(const Sighting& furniture, double now, Hands& hands);
    void Fetch(const Sighting& pickup, double now, Hands& hands);
    void Explore(double now, Hands& hands);
    void ChooseWeapon(const player::PlayerParts& parts, double now, Hands& hands);
    const Sighting* Nearest(Seen kind) const;
    void Begin(const engine::Ref<engine::GameObject>& player);
    void Listen(const engine::World& world, double now);
    void KeepClear(Hands& hands) const;

    engine::Random random_;
    bool playOn_;
    BotSight sight_;
    BotControls controls_;
    BotWalker walker_;
    Outcome outcome_ = Outcome::None;
    int screenWait_ = 0;  // ticks until it looks for a screen with buttons again
    // The player as the HUD shows it this tick.
    engine::Vec3 feet_{0.0f};
    engine::Vec3 eye_{0.0f};
    float health_ = 100.0f;
    float lastHealth_ = 100.0f;
    bool melee_ = false;
    float reach_ = 30.0f;  // metres the weapon in hand reaches
    bool survival_ = false;
    // Choices that last a while.
    double spinUntil_ = -1.0;   // turns round to find who hurt it
    double sideUntil_ = -1.0;   // keeps strafing to one side
    float side_ = 1.0f;
    double switchedAt_ = -10.0;
    engine::Ref<engine::GameObject> player_;  // the player it plays (a new one: a new level)
    std::size_t heardCount_ = 0;  // sounds of the mixer it has listened to
    engine::Vec3 heard_{0.0f};    // where it last heard an NPC
    double heardUntil_ = -1.0;    // turns to it until then
    engine::Ref<engine::GameObject> goal_;  // the thing it walks to
    double goalSince_ = 0.0;
    float closest_ = 0.0f;   // metres: the nearest it has come to the goal
    double closerAt_ = 0.0;  // when it last came nearer
    std::vector<engine::Ref<engine::GameObject>> givenUp_;  // things it could not reach
};

}  // namespace bot
