// game/progress/MenuWeapons2.h: the secondary-weapon shop: buys weapons, ammunition and
// damage upgrades and the soldier companion with gold, and chooses the secondary weapon.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class MenuWeapons2 : public engine::Behaviour {
public:
    /// Sound played on a purchase.
    const engine::AudioClip* cash = nullptr;
    /// Shows the gold to spend.
    engine::Ref<engine::TextMesh> GoldText;
    /// Upgrade texts, "Ammo +" or "Damage +" and the bought amount.
    engine::Ref<engine::TextMesh> KnifeDamageText;
    engine::Ref<engine::TextMesh> BowAmmoText;
    engine::Ref<engine::TextMesh> BowDamageText;
    engine::Ref<engine::TextMesh> KatanaDamageText;
    engine::Ref<engine::TextMesh> GrenadeAmmoText;
    engine::Ref<engine::TextMesh> GrenadeDamageText;
    engine::Ref<engine::TextMesh> ShieldDamageText;
    /// Locks over the weapons not bought yet.
    engine::Ref<engine::GameObject> Bowlock;
    engine::Ref<engine::GameObject> Katanalock;
    engine::Ref<engine::GameObject> Grenadelock;
    engine::Ref<engine::GameObject> Shieldlock;
    /// Soldier companion shown as bought / not bought.
    engine::Ref<engine::GameObject> SoldierOn;
    engine::Ref<engine::GameObject> SoldierOff;

    /// Shows the gold, the bought upgrades, the soldier and the locks, every frame.
    void Update() override;

    /// Buys one Knife damage upgrade step.
    void KnifeDamage();
    /// Buys one Bow ammunition upgrade step.
    void BowAmmo();
    /// Buys one Bow damage upgrade step.
    void BowDamage();
    /// Buys one Katana damage upgrade step.
    void KatanaDamage();
    /// Buys one Grenade ammunition upgrade step.
    void GrenadeAmmo();
    /// Buys one Grenade damage upgrade step.
    void GrenadeDamage();
    /// Buys one Shield damage upgrade step.
    void ShieldDamage();
    /// Buys the Bow.
    void BuyBow();
    /// Buys the Katana.
    void BuyKatana();
    /// Buys the Grenade.
    void BuyGrenade();
    /// Buys the Shield.
    void BuyShield();
    /// Buys the soldier companion.
    void BuySoldier();
    /// Chooses the Knife for the next level.
    void Knife();
    /// Chooses the Bow for the next level.
    void Bow();
    /// Chooses the Katana for the next level.
    void Katana();
    /// Chooses the Grenade for the next level.
    void Grenade();
    /// Chooses the Shield for the next level.
    void Shield();
    /// Goes back to the primary-weapon screen.
    void Back();

    static void Describe(engine::TypeBuilder<MenuWeapons2>& t);
};

}  // namespace progress
