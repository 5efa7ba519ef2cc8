// game/progress/MenuWeapons.cpp
#include "game/progress/MenuWeapons.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

namespace progress {

namespace shop {

namespace {
// Plays the purchase sound once on the shop's own audio source (none there: silent).
void PlayCash(const engine::Component& shop, const engine::AudioClip* cash) {
    // The source is looked up at each purchase on the object carrying the shop component, so each
    // screen's object needs an audio source of its own to be heard.
    if (engine::AudioSource* source = shop.gameObject().GetComponent<engine::AudioSource>()) {
        source->PlayOneShot(cash);
    }
}

// Takes `price` from the gold when there is enough of it.
bool Pay(int price) {
    const int gold = engine::Prefs::GetInt(keys::Gold);
    // Gold equal to the price is enough: 100 gold pays a price of 100 and leaves 0. A refusal
    // returns before anything is written, so the callers can stop without undoing anything.
    if (gold < price) return false;
    engine::Prefs::SetInt(keys::Gold, gold - price);
    return true;
}
}  // namespace

bool BuyUpgrade(const engine::Component& shop, const engine::AudioClip* cash, const Upgrade& upgrade) {
    // Read once and used for both the cap test and the new total, so the bonus stored is the one
    // tested plus one step.
    const int value = engine::Prefs::GetInt(upgrade.key);
    // The cap must be tested before Pay, because Pay takes the gold as soon as it succeeds. With
    // the operands swapped, a player at the cap would lose gold and get no bonus.
    if (value >= upgrade.buyBelow || !Pay(upgrade.price)) return false;
    // The cap was tested on the value before the step, so the total can reach buyBelow: with a
    // limit of 1000 and a step of 10, 990 becomes 1000 and the next purchase is refused.
    engine::Prefs::SetInt(upgrade.key, value + upgrade.step);
    PlayCash(shop, cash);
    return true;
}

bool BuyWeapon(const engine::Component& shop, const engine::AudioClip* cash, std::string_view flag,
               int price) {
    // The flag is not consulted: buying an owned weapon takes the gold again.
    if (!Pay(price)) return false;
    // Written after the payment has gone through. HideLockWhenBought and ShowSoldier compare the
    // flag with exactly 1, so another non-zero value would not count as bought there.
    engine::Prefs::SetInt(flag, 1);
    PlayCash(shop, cash);
    return true;
}

void Choose(const engine::Component& shop, std::string_view key, int weapon, std::string_view scene) {
    // The choice is stored before the scene change is requested, so the next scene can read it
    // from the store. No purchase flag is looked at here.
    engine::Prefs::SetInt(key, weapon);
    shop.world().scenes().LoadScene(scene);
}

void ShowGold(engine::TextMesh* text) {
    if (text == nullptr) return;
    const int gold = engine::Prefs::GetInt(keys::Gold);
    // Negative gold is hidden in the text but not corrected in the store, where Pay still compares
    // the real amount with the price.
    text->text = gold <= 0 ? std::string("Gold: 0") : "Gold: " + std::to_string(gold);
}

void ShowUpgrade(engine::TextMesh* text, std::string_view label, std::string_view key) {
    if (text == nullptr) return;
    // Shows the stored total, not the number of steps bought: three M1911 ammunition steps from 0
    // read "Ammo +30".
    text->text = std::string(label) + std::to_string(engine::Prefs::GetInt(key));
}

void HideLockWhenBought(engine::GameObject* lock, std::string_view flag) {
    // This works one way: the lock is switched off once the flag is 1, and nothing here switches
    // it on again if the flag is cleared while the screen is open.
    if (lock != nullptr && engine::Prefs::GetInt(flag) == 1) lock->SetActive(false);
}

void ShowSoldier(engine::GameObject* on, engine::GameObject* off) {
    // Until the flag is 1, the two objects keep the state the scene gave them, so the scene has to
    // start with the not-bought picture.
    if (engine::Prefs::GetInt(kSoldierFlag) != 1) return;
    // The two objects are checked separately, so a screen may have one without the other.
    if (on != nullptr) on->SetActive(true);
    if (off != nullptr) off->SetActive(false);
}

}  // namespace shop

namespace {

// Upgrades: key, sold while below, price in gold, step.
constexpr shop::Upgrade kM1911Ammo{shop::UpgradeKey("M1911Ammo"), 1000, 100, 10};
// From 0, the limit of 500 is reached after 100 steps of 5, for 20000 gold in total.
constexpr shop::Upgrade kM1911Damage{shop::UpgradeKey("M1911Damage"), 500, 200, 5};
constexpr shop::Upgrade kShotgunAmmo{shop::UpgradeKey("ShotgunAmmo"), 1000, 200, 10};
constexpr shop::Upgrade kShotgunDamage{shop::UpgradeKey("ShotgunDamage"), 500, 300, 5};
constexpr shop::Upgrade kMP5Ammo{shop::UpgradeKey("MP5Ammo"), 1000, 400, 10};
constexpr shop::Upgrade kMP5Damage{shop::UpgradeKey("MP5Damage"), 500, 500, 5};
constexpr shop::Upgrade kAK47Ammo{shop::UpgradeKey("AK47Ammo"), 1000, 600, 10};
constexpr shop::Upgrade kAK47Damage{shop::UpgradeKey("AK47Damage"), 500, 700, 5};
constexpr shop::Upgrade kM4Ammo{shop::UpgradeKey("M4Ammo"), 1000, 800, 10};
constexpr shop::Upgrade kM4Damage{shop::UpgradeKey("M4Damage"), 500, 900, 5};
// Costs the same as an M4 ammunition step but gives 5 instead of 10, so reaching 1000 from 0 takes
// 200 purchases and 160000 gold.
constexpr shop::Upgrade kSniperAmmo{shop::UpgradeKey("SniperAmmo"), 1000, 800, 5};
// With a step of 2, going from 0 to 500 takes 250 purchases, or 225000 gold.
constexpr shop::Upgrade kSniperDamage{shop::UpgradeKey("SniperDamage"), 500, 900, 2};

// Weapons for sale: purchase flag and price in gold.
constexpr std::string_view kShotgunFlag = shop::PurchaseFlag("Shotgun");
constexpr std::string_view kMP5Flag = shop::PurchaseFlag("MP5");
constexpr std::string_view kAK47Flag = shop::PurchaseFlag("AK47");
constexpr std::string_view kM4Flag = shop::PurchaseFlag("M4");
constexpr std::string_view kSniperFlag = shop::PurchaseFlag("Sniper");
// These prices buy the purchase flag alone; the upgrades above are paid for separately and can be
// bought without owning the weapon.
constexpr int kShotgunPrice = 2000;
constexpr int kMP5Price = 4000;
constexpr int kAK47Price = 6000;
constexpr int kM4Price = 8000;
constexpr int kSniperPrice = 15000;

// The primaries as indices in the player's weapon order, stored in "Weapon".
constexpr int kM1911 = 2;
// These numbers go into the progress store, so renumbering them would change what an already saved
// choice means. The secondary screen uses other indices from the same order.
constexpr int kShotgun = 3;
constexpr int kMP5 = 4;
constexpr int kAK47 = 5;
constexpr int kM4 = 6;
constexpr int kSniper = 7;

// Once a primary is chosen the secondary-weapon screen follows; the way back is the menu.
constexpr std::string_view kNextScene = "Weapons2";
// Opened by Back, which leaves the stored weapon as it was.
constexpr std::string_view kBackScene = "Menu";

}  // namespace

void MenuWeapons::Describe(engine::TypeBuilder<MenuWeapons>& t) {
    // The registered names are strings of their own: renaming a C++ member does not change them,
    // and a new field or operation has to be added here as well as in the class.
    t.Name("MenuWeapons")
        .Field("cash", &MenuWeapons::cash)
        .Field("GoldText", &MenuWeapons::GoldText)
        .Field("M1911AmmoText", &MenuWeapons::M1911AmmoText)
        .Field("M1911DamageText", &MenuWeapons::M1911DamageText)
        .Field("ShotgunAmmoText", &MenuWeapons::ShotgunAmmoText)
        .Field("ShotgunDamageText", &MenuWeapons::ShotgunDamageText)
        .Field("MP5AmmoText", &MenuWeapons::MP5AmmoText)
        .Field("MP5DamageText", &MenuWeapons::MP5DamageText)
        .Field("AK47AmmoText", &MenuWeapons::AK47AmmoText)
        .Field("AK47DamageText", &MenuWeapons::AK47DamageText)
        .Field("M4AmmoText", &MenuWeapons::M4AmmoText)
        .Field("M4DamageText", &MenuWeapons::M4DamageText)
        .Field("SniperAmmoText", &MenuWeapons::SniperAmmoText)
        .Field("SniperDamageText", &MenuWeapons::SniperDamageText)
        .Field("Shotgunlock", &MenuWeapons::Shotgunlock)
        .Field("MP5lock", &MenuWeapons::MP5lock)
        .Field("AK47lock", &MenuWeapons::AK47lock)
        .Field("M4lock", &MenuWeapons::M4lock)
        .Field("Sniperlock", &MenuWeapons::Sniperlock)
        .Field("SoldierOn", &MenuWeapons::SoldierOn)
        .Field("SoldierOff", &MenuWeapons::SoldierOff)
        .Op("M1911Ammo", &MenuWeapons::M1911Ammo)
        .Op("M1911Damage", &MenuWeapons::M1911Damage)
        .Op("ShotgunAmmo", &MenuWeapons::ShotgunAmmo)
        .Op("ShotgunDamage", &MenuWeapons::ShotgunDamage)
        .Op("MP5Ammo", &MenuWeapons::MP5Ammo)
        .Op("MP5Damage", &MenuWeapons::MP5Damage)
        .Op("AK47Ammo", &MenuWeapons::AK47Ammo)
        .Op("AK47Damage", &MenuWeapons::AK47Damage)
        .Op("M4Ammo", &MenuWeapons::M4Ammo)
        .Op("M4Damage", &MenuWeapons::M4Damage)
        .Op("SniperAmmo", &MenuWeapons::SniperAmmo)
        .Op("SniperDamage", &MenuWeapons::SniperDamage)
        .Op("BuyShotgun", &MenuWeapons::BuyShotgun)
        .Op("BuyMP5", &MenuWeapons::BuyMP5)
        .Op("BuyAK47", &MenuWeapons::BuyAK47)
        .Op("BuyM4", &MenuWeapons::BuyM4)
        .Op("BuySniper", &MenuWeapons::BuySniper)
        .Op("BuySoldier", &MenuWeapons::BuySoldier)
        .Op("M1911", &MenuWeapons::M1911)
        .Op("Shotgun", &MenuWeapons::Shotgun)
        .Op("MP5", &MenuWeapons::MP5)
        .Op("AK47", &MenuWeapons::AK47)
        .Op("M4", &MenuWeapons::M4)
        .Op("Sniper", &MenuWeapons::Sniper)
        .Op("Back", &MenuWeapons::Back);
}

// Everything shown is read from the store again on each call, so the purchase methods need not
// touch the texts or locks; a purchase shows at the next Update. References without an object are
// passed on as null, which the shop functions skip.
void MenuWeapons::Update() {
    shop::ShowGold(GoldText.get());
    shop::ShowSoldier(SoldierOn.get(), SoldierOff.get());
    // The key comes from the same Upgrade constant that the purchase method uses, so the text and
    // the purchase cannot end up on different keys.
    shop::ShowUpgrade(M1911AmmoText.get(), shop::kAmmoLabel, kM1911Ammo.key);
    shop::ShowUpgrade(M1911DamageText.get(), shop::kDamageLabel, kM1911Damage.key);
    shop::ShowUpgrade(ShotgunAmmoText.get(), shop::kAmmoLabel, kShotgunAmmo.key);
    shop::ShowUpgrade(ShotgunDamageText.get(), shop::kDamageLabel, kShotgunDamage.key);
    shop::ShowUpgrade(MP5AmmoText.get(), shop::kAmmoLabel, kMP5Ammo.key);
    shop::ShowUpgrade(MP5DamageText.get(), shop::kDamageLabel, kMP5Damage.key);
    shop::ShowUpgrade(AK47AmmoText.get(), shop::kAmmoLabel, kAK47Ammo.key);
    shop::ShowUpgrade(AK47DamageText.get(), shop::kDamageLabel, kAK47Damage.key);
    shop::ShowUpgrade(M4AmmoText.get(), shop::kAmmoLabel, kM4Ammo.key);
    shop::ShowUpgrade(M4DamageText.get(), shop::kDamageLabel, kM4Damage.key);
    shop::ShowUpgrade(SniperAmmoText.get(), shop::kAmmoLabel, kSniperAmmo.key);
    shop::ShowUpgrade(SniperDamageText.get(), shop::kDamageLabel, kSniperDamage.key);
    // The M1911 has no lock and no purchase flag, so the locks start with the Shotgun.
    shop::HideLockWhenBought(Shotgunlock.get(), kShotgunFlag);
    shop::HideLockWhenBought(MP5lock.get(), kMP5Flag);
    shop::HideLockWhenBought(AK47lock.get(), kAK47Flag);
    shop::HideLockWhenBought(M4lock.get(), kM4Flag);
    shop::HideLockWhenBought(Sniperlock.get(), kSniperFlag);
}

// The result of BuyUpgrade is dropped here and in the methods below: a purchase refused for the
// cap or for lack of gold makes no sound and changes nothing on the screen.
void MenuWeapons::M1911Ammo() { shop::BuyUpgrade(*this, cash, kM1911Ammo); }

void MenuWeapons::M1911Damage() { shop::BuyUpgrade(*this, cash, kM1911Damage); }

void MenuWeapons::ShotgunAmmo() { shop::BuyUpgrade(*this, cash, kShotgunAmmo); }

void MenuWeapons::ShotgunDamage() { shop::BuyUpgrade(*this, cash, kShotgunDamage); }

void MenuWeapons::MP5Ammo() { shop::BuyUpgrade(*this, cash, kMP5Ammo); }

void MenuWeapons::MP5Damage() { shop::BuyUpgrade(*this, cash, kMP5Damage); }

void MenuWeapons::AK47Ammo() { shop::BuyUpgrade(*this, cash, kAK47Ammo); }

void MenuWeapons::AK47Damage() { shop::BuyUpgrade(*this, cash, kAK47Damage); }

void MenuWeapons::M4Ammo() { shop::BuyUpgrade(*this, cash, kM4Ammo); }

void MenuWeapons::M4Damage() { shop::BuyUpgrade(*this, cash, kM4Damage); }

void MenuWeapons::SniperAmmo() { shop::BuyUpgrade(*this, cash, kSniperAmmo); }

void MenuWeapons::SniperDamage() { shop::BuyUpgrade(*this, cash, kSniperDamage); }

// Buying does not select the weapon; that takes a separate call to Shotgun, which writes the
// choice and leaves the screen.
void MenuWeapons::BuyShotgun() { shop::BuyWeapon(*this, cash, kShotgunFlag, kShotgunPrice); }

void MenuWeapons::BuyMP5() { shop::BuyWeapon(*this, cash, kMP5Flag, kMP5Price); }

void MenuWeapons::BuyAK47() { shop::BuyWeapon(*this, cash, kAK47Flag, kAK47Price); }

void MenuWeapons::BuyM4() { shop::BuyWeapon(*this, cash, kM4Flag, kM4Price); }

void MenuWeapons::BuySniper() { shop::BuyWeapon(*this, cash, kSniperFlag, kSniperPrice); }

// The soldier goes through the same path as a weapon. Its flag and price are shared with the
// secondary-weapon screen, so a purchase on either screen shows on both.
void MenuWeapons::BuySoldier() { shop::BuyWeapon(*this, cash, shop::kSoldierFlag, shop::kSoldierPrice); }

// The choice needs no gold: a weapon not bought yet is covered by its lock on the screen.
void MenuWeapons::M1911() { shop::Choose(*this, keys::Weapon, kM1911, kNextScene); }

// Stores 3 under the primary weapon's key and opens the secondary-weapon screen; the other choices
// differ in the index alone.
void MenuWeapons::Shotgun() { shop::Choose(*this, keys::Weapon, kShotgun, kNextScene); }

void MenuWeapons::MP5() { shop::Choose(*this, keys::Weapon, kMP5, kNextScene); }

void MenuWeapons::AK47() { shop::Choose(*this, keys::Weapon, kAK47, kNextScene); }

void MenuWeapons::M4() { shop::Choose(*this, keys::Weapon, kM4, kNextScene); }

void MenuWeapons::Sniper() { shop::Choose(*this, keys::Weapon, kSniper, kNextScene); }

// Purchases are written to the store as they happen, so leaving needs no save step here.
void MenuWeapons::Back() { world().scenes().LoadScene(kBackScene); }

}  // namespace progress

// The explicit instantiation puts TypeOf for this class in this translation unit. The registration
// object after it has static storage, so no game code has to call it.
template const engine::TypeInfo& engine::TypeOf<progress::MenuWeapons>();
namespace { const engine::Registration<progress::MenuWeapons> registration; }
