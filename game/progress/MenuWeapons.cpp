// game/progress/MenuWeapons.cpp
#include "game/progress/MenuWeapons.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void MenuWeapons::Describe(engine::TypeBuilder<MenuWeapons>& t) {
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
        .Op("Sniper", &MenuWeapons::Sniper);
}

void MenuWeapons::M1911Ammo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::M1911Damage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::ShotgunAmmo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::ShotgunDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::MP5Ammo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::MP5Damage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::AK47Ammo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::AK47Damage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::M4Ammo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::M4Damage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::SniperAmmo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::SniperDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons::BuyShotgun() {
    // Pays for the Shotgun when the gold suffices and removes its lock.
}

void MenuWeapons::BuyMP5() {
    // Pays for the MP5 when the gold suffices and removes its lock.
}

void MenuWeapons::BuyAK47() {
    // Pays for the AK47 when the gold suffices and removes its lock.
}

void MenuWeapons::BuyM4() {
    // Pays for the M4 when the gold suffices and removes its lock.
}

void MenuWeapons::BuySniper() {
    // Pays for the Sniper when the gold suffices and removes its lock.
}

void MenuWeapons::BuySoldier() {
    // Pays for the soldier companion when the gold suffices and removes its lock.
}

void MenuWeapons::M1911() {
    // Stores the M1911 as the weapon to take and opens the next screen.
}

void MenuWeapons::Shotgun() {
    // Stores the Shotgun as the weapon to take and opens the next screen.
}

void MenuWeapons::MP5() {
    // Stores the MP5 as the weapon to take and opens the next screen.
}

void MenuWeapons::AK47() {
    // Stores the AK47 as the weapon to take and opens the next screen.
}

void MenuWeapons::M4() {
    // Stores the M4 as the weapon to take and opens the next screen.
}

void MenuWeapons::Sniper() {
    // Stores the Sniper as the weapon to take and opens the next screen.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::MenuWeapons>();
namespace { const engine::Registration<progress::MenuWeapons> registration; }
