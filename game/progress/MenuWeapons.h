// game/progress/MenuWeapons.h: the primary-weapon shop: buys weapons, ammunition and
// damage upgrades and the soldier companion with gold, and chooses the primary weapon. Also the
// shop rules the secondary-weapon screen (MenuWeapons2) shares.
#pragma once

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"
#include "game/progress/ProgressKeys.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

/// The rules both shop screens share: paying for upgrades and weapons with the gold in "Gold",
/// choosing the weapon to take, and showing what was bought.
namespace shop {

/// An upgrade sold in fixed steps.
struct Upgrade {
    std::string_view key;  ///< the progress key the bonus is stored under
    int buyBelow = 0;      ///< sold only while the key's value is below this (a cap of 99 is 100)
    int price = 0;         ///< gold per step
    int step = 0;          ///< bonus per step (rounds, or damage points)
};

/// A key of the progress store's upgrade list; a name not on the list does not compile.
consteval std::string_view UpgradeKey(std::string_view name) {
    for (const std::string_view key : keys::kUpgradeKeys) {
        if (key == name) return key;
    }
    throw "not an upgrade key";
}

/// A purchase flag of the progress store's list; a name not on the list does not compile.
consteval std::string_view PurchaseFlag(std::string_view name) {
    for (const std::string_view flag : keys::kPurchaseFlags) {
        if (flag == name) return flag;
    }
    throw "not a purchase flag";
}

/// The soldier companion's purchase flag, sold on both screens.
inline constexpr std::string_view kSoldierFlag = PurchaseFlag("Soldier");
/// Gold the soldier companion costs.
inline constexpr int kSoldierPrice = 10000;

/// Labels of the upgrade texts, followed by the bought bonus.
inline constexpr std::string_view kAmmoLabel = "Ammo +";
inline constexpr std::string_view kDamageLabel = "Damage +";

/// Pays for one step of the upgrade when its cap and the gold allow it and plays `cash` on the
/// shop's own audio source; false (nothing changed) otherwise.
bool BuyUpgrade(const engine::Component& shop, const engine::AudioClip* cash, const Upgrade& upgrade);
/// Pays `price` gold and sets the purchase flag, even when the weapon is already owned, and
/// plays `cash`; false (nothing changed) when the gold is short.
bool BuyWeapon(const engine::Component& shop, const engine::AudioClip* cash, std::string_view flag,
               int price);
/// Stores the weapon (its index in the player's weapon order) under `key` and opens `scene`.
void Choose(const engine::Component& shop, std::string_view key, int weapon, std::string_view scene);

/// Shows the gold to spend, "Gold: " and the amount; "Gold: 0" when it is zero or below.
void ShowGold(engine::TextMesh* text);
/// Shows the bought bonus of an upgrade after its label ("Ammo +" or "Damage +").
void ShowUpgrade(engine::TextMesh* text, std::string_view label, std::string_view key);
/// Hides a weapon's lock once its purchase flag is 1.
void HideLockWhenBought(engine::GameObject* lock, std::string_view flag);
/// Shows the soldier companion as bought once its flag is 1; leaves both objects alone otherwise.
void ShowSoldier(engine::GameObject* on, engine::GameObject* off);

}  // namespace shop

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

    /// Shows the gold, the bought upgrades, the soldier and the locks, every frame.
    void Update() override;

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
    /// Leaves the shop for the main menu.
    void Back();

    static void Describe(engine::TypeBuilder<MenuWeapons>& t);
};

}  // namespace progress
