// game/player/PlayerParts.cpp
#include "game/player/PlayerParts.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/player/WeaponPivot.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace player {
namespace {

// Builds a set of references to the player's components, starting from a root object, and picks
// the weapon in hand from it. PartsOfRoot does the gathering for every lookup: OfRoot passes its
// root straight in, Of climbs from an object to its player first, and InScene tries the main
// camera before searching the world. Parts that are not found stay empty, so callers must test
// each reference they use. Nothing is cached here, so each call repeats the component searches.
PlayerParts PartsOfRoot(engine::GameObject& root) {
    PlayerParts parts;
    parts.playerObj = root;
    parts.health = root.GetComponent<progress::FPSPlayer>();
    parts.input = root.GetComponent<InputControl>();
    parts.walker = root.GetComponent<FPSRigidBodyWalker>();
    parts.sights = root.GetComponent<Ironsights>();
    parts.footsteps = root.GetComponent<Footsteps>();
    parts.capsule = root.GetComponent<engine::CapsuleCollider>();
    parts.cameraControl = root.GetComponentInChildren<CameraControl>(true);
    parts.mouseLook = root.GetComponentInChildren<SmoothMouseLook>(true);
    // The camera object and the weapon holder are reached only through the camera control; without
    // one both stay empty.
    if (CameraControl* control = parts.cameraControl.get()) {
        parts.cameraObj = control->gameObject();
        parts.weaponObj = control->weaponObj;
        // A holder set on the camera control wins; the child named "Weapons" is only the fallback,
        // so renaming that child matters when the reference is unset.
        if (!parts.weaponObj) {
            if (engine::Transform* holder = control->transform().Find("Weapons")) {
                parts.weaponObj = holder->gameObject();
            }
        }
    }
    parts.inventory = root.GetComponentInChildren<weapons::PlayerWeapons>(true);
    parts.weaponEffects = root.GetComponentInChildren<weapons::WeaponEffects>(true);
    parts.weaponPivot = root.GetComponentInChildren<WeaponPivot>(true);
    parts.visibleBody = root.GetComponentInChildren<VisibleBody>(true);
    return parts;
}

}  // namespace

weapons::WeaponBehavior* PlayerParts::currentWeapon() const {
    const weapons::PlayerWeapons* weapons = inventory.get();
    if (weapons == nullptr) return nullptr;
    // The inventory's direct reference is preferred; the index into the weapon order is used only
    // while that reference is empty.
    if (weapons::WeaponBehavior* held = weapons->CurrentWeaponBehaviorComponent.get()) return held;
    const int index = weapons->currentWeapon;
    // With three weapons in the order, 0 to 2 pass and -1 or 3 gives null, so the cast to an
    // unsigned index below cannot wrap.
    if (index < 0 || index >= static_cast<int>(weapons->weaponOrder.size())) return nullptr;
    engine::GameObject* object = weapons->weaponOrder[static_cast<std::size_t>(index)].get();
    return object != nullptr ? object->GetComponent<weapons::WeaponBehavior>() : nullptr;
}

PlayerParts PlayerParts::Of(const engine::GameObject& anyPlayerObject) {
    // The climb starts at the object itself, so passing the player root works as well as passing
    // one of its children.
    for (engine::Transform* t = &anyPlayerObject.transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<progress::FPSPlayer>() != nullptr) {
            return PartsOfRoot(t->gameObject());
        }
    }
    // Empty parts test false through operator bool, since playerObj is unset.
    return {};
}

PlayerParts PlayerParts::OfRoot(engine::GameObject& playerRoot) { return PartsOfRoot(playerRoot); }

PlayerParts PlayerParts::InScene() {
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* control = camera->gameObject().GetComponent<CameraControl>()) {
            // The control's playerObj may be any object within the player, as Of climbs from it to
            // the root.
            if (engine::GameObject* player = control->playerObj.get()) return Of(*player);
        }
        // Without a player named by a control, the camera's own parents are tried; an empty result
        // falls through to the world search.
        PlayerParts parts = Of(camera->gameObject());
        if (parts) return parts;
    }
    if (auto* fps = engine::world().FindObjectOfType<progress::FPSPlayer>()) {
        return PartsOfRoot(fps->gameObject());
    }
    return {};
}

}  // namespace player
