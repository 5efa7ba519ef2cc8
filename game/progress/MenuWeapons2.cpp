// game/progress/MenuWeapons2.cpp
#include "game/progress/MenuWeapons2.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/progress/MenuWeapons.h"
#include "game/progress/ProgressKeys.h"

namespace progress {

namespace {

// Upgrades: key, sold while below, price in gold, step. The damage caps read "at most 99", so a
// bonus of 95 can still go to 100.
constexpr shop::Upgrade kKnifeDamage{shop::UpgradeKey("KnifeDamage"), 100, 100, 5};
// Ammunition has the higher limit of 1000: from 0 that is 100 steps of 10, or 10000 gold.
constexpr shop::Upgrade kBowAmmo{shop::UpgradeKey("BowAmmo"), 1000, 100, 10};
// From 0, 20 steps of 5 reach the limit of 100, for 6000 gold in total.
constexpr shop::Upgrade kBowDamage{shop::UpgradeKey("BowDamage"), 100, 300, 5};
constexpr shop::Upgrade kKatanaDamage{shop::UpgradeKey("KatanaDamage"), 100, 500, 5};
// Sold one at a time, so with a limit of 1000 the total goes up to exactly 1000 from any lower
// whole number.
constexpr shop::Upgrade kGrenadeAmmo{shop::UpgradeKey("GrenadeAmmo"), 1000, 200, 1};
constexpr shop::Upgrade kGrenadeDamage{shop::UpgradeKey("GrenadeDamage"), 100, 600, 5};
// Twenty steps from 0 to 100 cost 18000 gold, more than the 12000 for the shield itself.
constexpr shop::Upgrade kShieldDamage{shop::UpgradeKey("ShieldDamage"), 100, 900, 5};

// Weapons for sale: purchase flag and price in gold.
constexpr std::string_view kBowFlag = shop::PurchaseFlag("Bow");
// The flag is the link between buying and showing: BuyKatana sets it and Update hides the katana's
// lock by it.
constexpr std::string_view kKatanaFlag = shop::PurchaseFlag("Katana");
constexpr std::string_view kGrenadeFlag = shop::PurchaseFlag("Grenade");
constexpr std::string_view kShieldFlag = shop::PurchaseFlag("Shield");
// The knife has no price or flag because it is not for sale here; only its damage can be upgraded.
constexpr int kBowPrice = 2000;
constexpr int kKatanaPrice = 4000;
constexpr int kGrenadePrice = 8000;
constexpr int kShieldPrice = 12000;

// The secondaries as indices in the player's weapon order, stored in "Weapon2".
constexpr int kKnife = 1;
// Numbering continues after the primaries, which take 2 to 7 in MenuWeapons.cpp. Both screens
// index the same weapon order, so a change to that order has to be made in both files.
constexpr int kBow = 8;
constexpr int kKatana = 9;
constexpr int kGrenade = 10;
// The index is not consecutive with the grenade's 10, so these values cannot be replaced by a
// running count.
constexpr int kShield = 13;

// Once a secondary is chosen the level loads; the way back is the primary-weapon screen.
constexpr std::string_view kNextScene = "Loading";
// Choosing a primary there opens this screen again, so a player can go back and change the first
// choice before the level loads.
constexpr std::string_view kBackScene = "Weapons";

}  // namespace

void MenuWeapons2::Describe(engine::TypeBuilder<MenuWeapons2>& t) {
    // Fields and operations are listed by hand, so a member added to the class is not registered
    // until it has a line here.
    t.Name("MenuWeapons2")
        .Field("cash", &MenuWeapons2::cash)
        .Field("GoldText", &MenuWeapons2::GoldText)
        .Field("KnifeDamageText", &MenuWeapons2::KnifeDamageText)
        .Field("BowAmmoText", &MenuWeapons2::BowAmmoText)
        .Field("BowDamageText", &MenuWeapons2::BowDamageText)
        .Field("KatanaDamageText", &MenuWeapons2::KatanaDamageText)
        .Field("GrenadeAmmoText", &MenuWeapons2::GrenadeAmmoText)
        .Field("GrenadeDamageText", &MenuWeapons2::GrenadeDamageText)
        .Field("ShieldDamageText", &MenuWeapons2::ShieldDamageText)
        .Field("Bowlock", &MenuWeapons2::Bowlock)
        .Field("Katanalock", &MenuWeapons2::Katanalock)
        .Field("Grenadelock", &MenuWeapons2::Grenadelock)
        .Field("Shieldlock", &MenuWeapons2::Shieldlock)
        .Field("SoldierOn", &MenuWeapons2::SoldierOn)
        .Field("SoldierOff", &MenuWeapons2::SoldierOff)
        .Op("KnifeDamage", &MenuWeapons2::KnifeDamage)
        .Op("BowAmmo", &MenuWeapons2::BowAmmo)
        .Op("BowDamage", &MenuWeapons2::BowDamage)
        .Op("KatanaDamage", &MenuWeapons2::KatanaDamage)
        .Op("GrenadeAmmo", &MenuWeapons2::GrenadeAmmo)
        .Op("GrenadeDamage", &MenuWeapons2::GrenadeDamage)
        .Op("ShieldDamage", &MenuWeapons2::ShieldDamage)
        .Op("BuyBow", &MenuWeapons2::BuyBow)
        .Op("BuyKatana", &MenuWeapons2::BuyKatana)
        .Op("BuyGrenade", &MenuWeapons2::BuyGrenade)
        .Op("BuyShield", &MenuWeapons2::BuyShield)
        .Op("BuySoldier", &MenuWeapons2::BuySoldier)
        .Op("Knife", &MenuWeapons2::Knife)
        .Op("Bow", &MenuWeapons2::Bow)
        .Op("Katana", &MenuWeapons2::Katana)
        .Op("Grenade", &MenuWeapons2::Grenade)
        .Op("Shield", &MenuWeapons2::Shield)
        .Op("Back", &MenuWeapons2::Back);
}

// Polls the store on each call, like the primary screen, so gold spent or a soldier bought there
// is already shown when this screen opens.
void MenuWeapons2::Update() {
    shop::ShowGold(GoldText.get());
    shop::ShowSoldier(SoldierOn.get(), SoldierOff.get());
    // The knife, katana and shield have a damage text but no ammunition text, matching the
    // upgrades defined above.
    shop::ShowUpgrade(KnifeDamageText.get(), shop::kDamageLabel, kKnifeDamage.key);
    shop::ShowUpgrade(BowAmmoText.get(), shop::kAmmoLabel, kBowAmmo.key);
    shop::ShowUpgrade(BowDamageText.get(), shop::kDamageLabel, kBowDamage.key);
    shop::ShowUpgrade(KatanaDamageText.get(), shop::kDamageLabel, kKatanaDamage.key);
    shop::ShowUpgrade(GrenadeAmmoText.get(), shop::kAmmoLabel, kGrenadeAmmo.key);
    shop::ShowUpgrade(GrenadeDamageText.get(), shop::kDamageLabel, kGrenadeDamage.key);
    shop::ShowUpgrade(ShieldDamageText.get(), shop::kDamageLabel, kShieldDamage.key);
    // Locks exist for the four weapons with a purchase flag; the knife can be chosen from the
    // start.
    shop::HideLockWhenBought(Bowlock.get(), kBowFlag);
    shop::HideLockWhenBought(Katanalock.get(), kKatanaFlag);
    shop::HideLockWhenBought(Grenadelock.get(), kGrenadeFlag);
    shop::HideLockWhenBought(Shieldlock.get(), kShieldFlag);
}

// The returned result is ignored, so at a stored bonus of 100 a further press takes no gold and
// plays no sound.
void MenuWeapons2::KnifeDamage() { shop::BuyUpgrade(*this, cash, kKnifeDamage); }

void MenuWeapons2::BowAmmo() { shop::BuyUpgrade(*this, cash, kBowAmmo); }

void MenuWeapons2::BowDamage() { shop::BuyUpgrade(*this, cash, kBowDamage); }

void MenuWeapons2::KatanaDamage() { shop::BuyUpgrade(*this, cash, kKatanaDamage); }

void MenuWeapons2::GrenadeAmmo() { shop::BuyUpgrade(*this, cash, kGrenadeAmmo); }

void MenuWeapons2::GrenadeDamage() { shop::BuyUpgrade(*this, cash, kGrenadeDamage); }

void MenuWeapons2::ShieldDamage() { shop::BuyUpgrade(*this, cash, kShieldDamage); }

// Sets the flag without choosing the bow, so the player stays on this screen and can go on buying.
void MenuWeapons2::BuyBow() { shop::BuyWeapon(*this, cash, kBowFlag, kBowPrice); }

void MenuWeapons2::BuyKatana() { shop::BuyWeapon(*this, cash, kKatanaFlag, kKatanaPrice); }

void MenuWeapons2::BuyGrenade() { shop::BuyWeapon(*this, cash, kGrenadeFlag, kGrenadePrice); }

void MenuWeapons2::BuyShield() { shop::BuyWeapon(*this, cash, kShieldFlag, kShieldPrice); }

// Uses the flag and price shared with the primary screen, 10000 gold on either one.
void MenuWeapons2::BuySoldier() { shop::BuyWeapon(*this, cash, shop::kSoldierFlag, shop::kSoldierPrice); }

// The choice needs no gold: a weapon not bought yet is covered by its lock on the screen.
void MenuWeapons2::Knife() { shop::Choose(*this, keys::Weapon2, kKnife, kNextScene); }

// The secondary has its own key, so this choice leaves the primary stored by the previous screen
// untouched.
void MenuWeapons2::Bow() { shop::Choose(*this, keys::Weapon2, kBow, kNextScene); }

void MenuWeapons2::Katana() { shop::Choose(*this, keys::Weapon2, kKatana, kNextScene); }

void MenuWeapons2::Grenade() { shop::Choose(*this, keys::Weapon2, kGrenade, kNextScene); }

void MenuWeapons2::Shield() { shop::Choose(*this, keys::Weapon2, kShield, kNextScene); }

// Writes nothing to the store: purchases made here are kept, and the secondary stays as last
// chosen.
void MenuWeapons2::Back() { world().scenes().LoadScene(kBackScene); }

}  // namespace progress

// Instantiated in this source file, where Describe is defined; the registration object that
// follows is set up without an explicit call from the game.
template const engine::TypeInfo& engine::TypeOf<progress::MenuWeapons2>();
namespace { const engine::Registration<progress::MenuWeapons2> registration; }
