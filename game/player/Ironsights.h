// game/player/Ironsights.h: the sights: places the weapon for hip fire and aiming, zoom, sway,
// bob and dead-zone aiming, and returns the view after a kick. The weapons read and write the
// reload state and the vertical offsets it applies. The crosshair goes while aiming through the
// sights, which are the aim then, and while a screen with buttons frees the cursor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace weapons { class WeaponBehavior; }
namespace progress { class FPSPlayer; }

namespace player {

class HorizontalBob;
class InputControl;

class Ironsights : public engine::Behaviour {
public:
    /// A reload is running; the weapons set and clear it.
    bool reloading = false;
    /// Transform of the weapon in hand; the inventory writes it on each switch.
    engine::Ref<engine::Transform> gun;
    /// Object of the weapon in hand; the inventory writes it on each switch.
    engine::Ref<engine::GameObject> gunObj;
    /// Weapon component of the weapon in hand; the inventory writes it on each switch.
    engine::Ref<weapons::WeaponBehavior> WeaponBehaviorComponent;
    /// Vertical offset of the weapon while switching, metres (the inventory writes -1.2, -0.4 or 0).
    float switchMove = 0.0f;
    /// Vertical offset of the weapon while climbing, metres (the weapon writes -0.4, -1.4 or 0).
    float climbMove = 0.0f;
    /// Sideways sway of the weapon, -1..1 (read by the weapon roll).
    float side = 0.0f;
    /// The head bob whose dampOrg the weapon roll reads.
    engine::Ref<::player::HorizontalBob> HorizontalBob;
    /// The crosshair of the head-up display: shown from the hip while the cursor is locked,
    /// hidden in the sights (unless the weapon in hand asks for either otherwise) and while the
    /// cursor is free; none: nothing to show or hide.
    engine::Ref<engine::GameObject> crosshair;

    /// Finds the player component and the input on the same object.
    void Start() override;
    /// Raises the sights while the sights input is held with a weapon that can aim and is not
    /// reloading (the player's zoomed flag); lowers them otherwise. Shows or hides the crosshair
    /// to match.
    void Update() override;

    static void Describe(engine::TypeBuilder<Ironsights>& t);
    /// Share of the distance to its place the weapon in hand closes each frame, 0..1.
    static constexpr float kPlaceShare = 0.15f;

private:
    /// Moves the weapon in hand toward its place: the holder's centre, lowered by switchMove
    /// and climbMove.
    void PlaceWeapon();
    engine::Ref<progress::FPSPlayer> player_;
    engine::Ref<InputControl> input_;
};

}  // namespace player
