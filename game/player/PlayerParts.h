// game/player/PlayerParts.h: the player's components, found in one place. Every player-side class
// (the weapons, the view, the walker's helpers, pickups, NPCs aiming at the player) asks here
// instead of walking the player object itself, so the player template's layout is known once.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class CapsuleCollider;
class GameObject;
}  // namespace engine
namespace progress { class FPSPlayer; }
namespace weapons {
class PlayerWeapons;
class WeaponBehavior;
class WeaponEffects;
}  // namespace weapons

namespace player {

class CameraControl;
class FPSRigidBodyWalker;
class Footsteps;
class InputControl;
class Ironsights;
class SmoothMouseLook;
class VisibleBody;
class WeaponPivot;

/// The player's objects and components. Every reference reads empty when the player (or that
/// part of it) is gone, so a copy may be kept across frames.
struct PlayerParts {
    engine::Ref<engine::GameObject> playerObj;   ///< the player root (carries FPSPlayer)
    engine::Ref<engine::GameObject> cameraObj;   ///< the player's main camera
    engine::Ref<engine::GameObject> weaponObj;   ///< the weapon holder under the camera
    engine::Ref<progress::FPSPlayer> health;     ///< health, death, bullet time, hit marker
    engine::Ref<InputControl> input;             ///< the per-frame input flags
    engine::Ref<FPSRigidBodyWalker> walker;      ///< movement and posture
    engine::Ref<Ironsights> sights;              ///< sights, reloading flag, weapon placement
    engine::Ref<CameraControl> cameraControl;    ///< camera rotation and third person
    engine::Ref<SmoothMouseLook> mouseLook;      ///< the view look and its recoil
    engine::Ref<Footsteps> footsteps;            ///< step and landing sounds
    engine::Ref<weapons::PlayerWeapons> inventory;      ///< the weapon inventory
    engine::Ref<weapons::WeaponEffects> weaponEffects;  ///< impacts, marks, explosions
    engine::Ref<WeaponPivot> weaponPivot;        ///< the weapon pivot under the camera
    engine::Ref<VisibleBody> visibleBody;        ///< the body seen from the player's own view
    engine::Ref<engine::CapsuleCollider> capsule;  ///< the player's body capsule

    /// The weapon held now (the inventory's current weapon), or null without one.
    weapons::WeaponBehavior* currentWeapon() const;
    /// True when the player object was found.
    explicit operator bool() const { return static_cast<bool>(playerObj); }

    /// The parts of the player that `anyPlayerObject` belongs to (the nearest object upwards
    /// that carries FPSPlayer); empty parts when it belongs to no player.
    static PlayerParts Of(const engine::GameObject& anyPlayerObject);
    /// The parts of the scene's player: the main camera's player, else the first FPSPlayer.
    static PlayerParts InScene();
    /// The parts of the player whose root object is `playerRoot` (a scene's `playerObj`),
    /// whether or not the root carries FPSPlayer.
    static PlayerParts OfRoot(engine::GameObject& playerRoot);
};

}  // namespace player
