// app/bot/BotSight.h: what the bot sees and remembers. Each tick it casts a few rays from the
// camera along view directions spread over its field of view (a different spread each tick, drawn
// from the bot's seeded random, so that a few ticks cover the whole view) and reads what each ray
// hit: furniture to break, an NPC, a pickup, a barrel or a mine to keep away from. What it saw stays in its memory with where and when
// it saw it, until the thing is gone (broken, dead, taken) or a look at the spot finds it no more.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Random;
class Transform;
}  // namespace engine

namespace bot {

/// What kind of thing a ray found.
enum class Seen {
    Furniture,  ///< a breakable that pays when broken
    Enemy,      ///< a living NPC (a body part of one)
    Health,     ///< a health pickup
    Ammo,       ///< an ammunition pickup
    Weapon,     ///< a weapon pickup
    Barrel,     ///< an explosive barrel not gone off yet: its blast reaches some metres
    Mine,       ///< a mine not gone off yet: it goes off when walked on
};

/// One thing the bot has seen.
struct Sighting {
    Seen kind = Seen::Furniture;
    engine::Ref<engine::GameObject> object;  ///< the thing (an NPC's root for an enemy)
    engine::Vec3 point{0.0f};                ///< where a ray last hit it, metres
    double seenAt = 0.0;                     ///< run time of that hit, seconds
};

/// The rays of one tick and the memory they fill.
class BotSight {
public:
    /// Rays cast per tick besides the centre ray.
    static constexpr int kRaysPerTick = 6;
    /// How far the bot sees, metres.
    static constexpr float kSightRange = 60.0f;

    /// Casts this tick's rays from the view (the camera) at run time `now` (seconds) and notes
    /// what they hit; forgets things that are gone.
    void Look(const engine::Transform& view, engine::Random& random, double now);

    /// What the centre ray (straight along the view) hit this tick, when it is something the
    /// bot knows; its distance in metres.
    const std::optional<Sighting>& centre() const { return centre_; }
    /// Metres to the first solid thing along the view this tick (kSightRange when none).
    float centreDistance() const { return centreDistance_; }
    /// Everything remembered, oldest sighting first.
    const std::vector<Sighting>& memory() const { return memory_; }
    /// Forgets one thing (it could not be reached, say).
    void Forget(const engine::GameObject& object);

    /// What a ray's hit collider belongs to, when the bot cares about it.
    static std::optional<Sighting> Classify(const engine::GameObject& hit, engine::Vec3 point, double now);

private:
    void Note(const Sighting& sighting);
    std::optional<Sighting> Cast(engine::Vec3 origin, engine::Vec3 direction, double now, float* distance);

    std::vector<Sighting> memory_;
    std::optional<Sighting> centre_;
    float centreDistance_ = kSightRange;
};

}  // namespace bot
