// game/progress/MenuWeapons.h: the primary-weapon shop: buys weapons, ammunition and
// damage upgrades and the soldier companion with gold, and chooses the primary weapon.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class MenuWeapons : public engine::Behaviour {
public:
    /// Sound played on a purchase.
    const engine::AudioClip* cash = nullptr;
    /// Shows the gold to spend.
    engine::Ref<engine::TextMesh> GoldText;
    /// Upgrade texts, "Ammo +" or "Damage +" and the bought amount.
    engine::Ref<engine::TextMesh> M1911AmmoText;
    engine::Ref<engine::TextMesh> M1911DamageText;
    engine::Ref<engine::TextMesh> ShotgunAmmoText;
    engine::Ref<engine::TextMesh> ShotgunDamageText;
    engine::Ref<engine::TextMesh> MP5AmmoText;
    engine::Ref<engine::TextMesh> MP5DamageText;
    engine::Ref<engine::TextMesh> AK47AmmoText;
    engine::Ref<engine::TextMesh> AK47DamageText;
    engine::Ref<engine::TextMesh> M4AmmoText;
    engine::Ref<engine::TextMesh> M4DamageText;
    engine::Ref<engine::TextMesh> SniperAmmoText;
    engine::Ref<engine::TextMesh> SniperDamageText;
    /// Locks over the weapons not bought yet.
    engine::Ref<engine::GameObject> Shotgunlock;
    engine::Ref<engine::GameObject> MP5lock;
    engine::Ref<engine::GameObject> AK47lock;
    engine::Ref<engine::GameObject> M4lock;
    engine::Ref<engine::GameObject> Sniperlock;
    /// Soldier companion shown as bought / not bought.
    engine::Ref<engine::GameObject> SoldierOn;
    engine::Ref<engine::GameObject> SoldierOff;

    /// Buys one M1911 ammunition upgrade step.
    void M1911Ammo();
    /// Buys one M1911 damage upgrade step.
    void M1911Damage();
    /// Buys one Shotgun ammunition upgrade step.
    void ShotgunAmmo();
    /// Buys one Shotgun damage upgrade step.
    void ShotgunDamage();
    /// Buys one MP5 ammunition upgrade step.
    void MP5Ammo();
    /// Buys one MP5 damage upgrade step.
    void MP5Damage();
    /// Buys one AK47 ammunition upgrade step.
    void AK47Ammo();
    /// Buys one AK47 damage upgrade step.
    void AK47Damage();
    /// Buys one M4 ammunition upgrade step.
    void M4Ammo();
    /// Buys one M4 damage upgrade step.
    void M4Damage();
    /// Buys one Sniper ammunition upgrade step.
    void SniperAmmo();
    /// Buys one Sniper damage upgrade step.
    void SniperDamage();
    /// Buys the Shotgun.
    void BuyShotgun();
    /// Buys the MP5.
    void BuyMP5();
    /// Buys the AK47.
    void BuyAK47();
    /// Buys the M4.
    void BuyM4();
    /// Buys the Sniper.
    void BuySniper();
    /// Buys the soldier companion.
    void BuySoldier();
    /// Chooses the M1911 for the next level.
    void M1911();
    /// Chooses the Shotgun for the next level.
    void Shotgun();
    /// Chooses the MP5 for the next level.
    void MP5();
    /// Chooses the AK47 for the next level.
    void AK47();
    /// Chooses the M4 for the next level.
    void M4();
    /// Chooses the Sniper for the next level.
    void Sniper();

    static void Describe(engine::TypeBuilder<MenuWeapons>& t);
};

}  // namespace progress
