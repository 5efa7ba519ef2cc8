// game/common/HitRouting.h: one hit delivered to whatever the hit collider's object carries,
// chosen by the object's layer, the way every damage dealer of the game does it: the player's
// guns, swings and arrows, the NPCs' shots and blows, and the blasts of explosives, mines and
// grenades. Each dealer casts, then hands its hit here; what the receivers do with it is theirs.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace combat {

/// Who dealt a hit: it decides which receivers take it and with which arguments.
enum class HitSource {
    PlayerWeapon,  ///< the player's guns and melee swings
    Arrow,         ///< the player's arrow sticking in what it hit
    NpcAttack,     ///< an NPC's shot or blow
    Explosion,     ///< the blast of an explosive, a mine or a grenade
};

/// One hit as its dealer hands it over.
struct Hit {
    HitSource source = HitSource::PlayerWeapon;
    /// The collider that was hit; its object's layer chooses the receivers.
    engine::Ref<engine::Collider> collider;
    engine::Vec3 point{0.0f};        ///< world point of the hit, metres
    engine::Vec3 normal{0.0f};       ///< surface normal there, unit length
    /// Direction credited to the hit (the shot's direction; zero for blasts and NPC attacks).
    engine::Vec3 direction{0.0f};
    /// Damage in hit points (for a blast: already scaled by distance).
    float damage = 0.0f;
    /// Where the attack came from: the player's camera, the NPC's position, the blast centre.
    engine::Vec3 attackerPos{0.0f};
    /// The attacking object's transform: the weapon, the NPC, the explosive (may be empty).
    engine::Ref<engine::Transform> attacker;
    /// An NPC's blow (not a shot): the player's raised block may stop it.
    bool isMeleeAttack = false;
};

/// What a delivered hit reached.
struct HitResult {
    /// A receiver took damage from it (the player's hit marker shows for the player's own hits).
    bool damaged = false;
    /// It reached an NPC body part or an NPC's damage component.
    bool npc = false;
    /// It reached the player.
    bool player = false;
    /// It reached a breakable, an explosive, a mine or a falling apple.
    bool world = false;
    /// How many receivers took it (an NPC's root and its body part count as two; so do an
    /// apple and the breakable on the same object): the player's weapons mark each one.
    int receivers = 0;
};

/// Delivers one hit to the receivers of the hit collider's object, by its layer and the source:
/// - layer 13 (NPC bodies): the NPC's `CharacterDamage` and the part's `LocationDamage`; for the
///   player's weapons and arrows only while their NPC's behaviour is enabled (an NPC without
///   one takes nothing); guns spare a `Brolda` root, guns and NPCs spare Tovin's parts, while a
///   blast or an arrow wakes Tovin's NPC and makes the part react; a blast sets a part's NPC off
///   with 10000 points;
/// - layers 11 and 20 (the player): `FPSPlayer`, then the lean collider, for NPC attacks and
///   blasts (a blast reaches layer 11 only);
/// - layer 0 (the world): guns and NPC attacks hit a falling apple and then a breakable, else an
///   explosive, else a mine; an arrow hits the first of apple, breakable, explosive, mine; a
///   blast the first of breakable, explosive, mine, apple;
/// - layer 1: breakables that only the player's guns and arrows reach.
/// A collider that is gone or on any other layer takes nothing.
HitResult DeliverHit(const Hit& hit);

/// The push the weapons and NPC shots give a body they hit: `force` × `direction` divided by
/// (physics step × 100), at the hit point, for a body that uses gravity.
void PushBody(engine::Rigidbody& body, engine::Vec3 direction, float force, engine::Vec3 point);

}  // namespace combat
