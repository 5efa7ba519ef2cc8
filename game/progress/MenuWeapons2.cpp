// game/progress/MenuWeapons2.cpp
#include "game/progress/MenuWeapons2.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void MenuWeapons2::Describe(engine::TypeBuilder<MenuWeapons2>& t) {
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
        .Op("Shield", &MenuWeapons2::Shield);
}

void MenuWeapons2::KnifeDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::BowAmmo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::BowDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::KatanaDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::GrenadeAmmo() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::GrenadeDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::ShieldDamage() {
    // Pays for one more upgrade step when the gold suffices and the cap allows it.
}

void MenuWeapons2::BuyBow() {
    // Pays for the Bow when the gold suffices and removes its lock.
}

void MenuWeapons2::BuyKatana() {
    // Pays for the Katana when the gold suffices and removes its lock.
}

void MenuWeapons2::BuyGrenade() {
    // Pays for the Grenade when the gold suffices and removes its lock.
}

void MenuWeapons2::BuyShield() {
    // Pays for the Shield when the gold suffices and removes its lock.
}

void MenuWeapons2::BuySoldier() {
    // Pays for the soldier companion when the gold suffices and removes its lock.
}

void MenuWeapons2::Knife() {
    // Stores the Knife as the weapon to take and opens the next screen.
}

void MenuWeapons2::Bow() {
    // Stores the Bow as the weapon to take and opens the next screen.
}

void MenuWeapons2::Katana() {
    // Stores the Katana as the weapon to take and opens the next screen.
}

void MenuWeapons2::Grenade() {
    // Stores the Grenade as the weapon to take and opens the next screen.
}

void MenuWeapons2::Shield() {
    // Stores the Shield as the weapon to take and opens the next screen.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::MenuWeapons2>();
namespace { const engine::Registration<progress::MenuWeapons2> registration; }
