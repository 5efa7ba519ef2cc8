// The level-flow components: every default of their scene fields, and the operations that
// buttons, messages and other components call by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace progress {
namespace {

using game::test::ExpectDefaults;
using game::test::ExpectOperations;
using game::test::ExpectSignatures;

TEST(ProgressDataModelTest, LevelControllerDefaults) {
    // Each row names a type, a field and the value it has before a scene sets it; nullptr means a
    // reference that points to nothing yet. The strings must match the registered names exactly,
    // as the compiler cannot check them.
    std::vector<game::test::DefaultCase> cases = {
        {"DinosaurCount", "componentAd", 0},
        {"DinosaurCount", "failAd", 0},
        {"DinosaurCount", "Timepositive", 0.0},
        {"DinosaurCount", "horizontalOffset", 0.95},
        {"DinosaurCount", "verticalOffset", 0.075},
        {"DinosaurCount", "horizontalOffsetAmt", 0.78},
        {"DinosaurCount", "verticalOffsetAmt", 0.1},
        {"DinosaurCount", "fontScale", 0.032},
        {"DinosaurCount", "lose", nullptr},
        {"DinosaurCount", "win", nullptr},
        {"DinosaurCount", "begin", nullptr},
        {"DinosaurCount", "guiTextComponent", nullptr},
    };
    // One empty reference per weapon. This component's field is spelled MP4, while the shop
    // components use M4 in their names, so the two lists cannot be shared.
    for (const char* weapon : {"Knife", "M1911", "Shotgun", "MP5", "AK47", "MP4", "Sniper", "Katana",
                               "Bow", "Shield", "FragGrenade", "Baseball"}) {
        cases.push_back({"DinosaurCount", weapon, nullptr});
    }
    ExpectDefaults(cases);
    // The weapon hand-out must precede every other component of the level.
    if (const engine::TypeInfo* type = game::test::RegisteredType("DinosaurCount")) {
        // Only the sign is tested: the number itself may change as long as it stays below 0. A
        // type that is not found skips the check, so a null pointer is not followed.
        EXPECT_LT(type->executionOrder, 0);
    }
}

TEST(ProgressDataModelTest, HudCounterDefaults) {
    std::vector<game::test::DefaultCase> cases;
    // Both counters have the same layout defaults as DinosaurCount above. A changed default in
    // their common base therefore has to be changed in both tests.
    for (const char* type : {"GoldText", "Goldtext2"}) {
        cases.push_back({type, "horizontalOffset", 0.95});
        cases.push_back({type, "verticalOffset", 0.075});
        cases.push_back({type, "horizontalOffsetAmt", 0.78});
        cases.push_back({type, "verticalOffsetAmt", 0.1});
        cases.push_back({type, "fontScale", 0.032});
        cases.push_back({type, "guiTextComponent", nullptr});
    }
    ExpectDefaults(cases);
}

TEST(ProgressDataModelTest, TheClockAndTheHudCountersShareOneHudTextBase) {
    // Scene files name the layout fields on each of the three; the base alone is not a component
    // a scene can add.
    const engine::TypeInfo* base = game::test::RegisteredType("HudText");
    // Without the base there is nothing to compare with, so the test ends here instead of
    // following a null pointer.
    if (base == nullptr) return;
    EXPECT_FALSE(base->create) << "HudText is only a base";
    for (const char* field : {"textColor", "horizontalOffset", "verticalOffset", "horizontalOffsetAmt",
                              "verticalOffsetAmt", "fontScale", "guiTextComponent", "oldWidth"}) {
        EXPECT_NE(base->FindField(field), nullptr) << field;
    }
    for (const char* type : {"DinosaurCount", "GoldText", "Goldtext2"}) {
        const engine::TypeInfo* info = game::test::RegisteredType(type);
        if (info == nullptr) continue;
        // This compares the direct parent, so a type put between HudText and a component would
        // fail here even though IsA would still hold.
        EXPECT_EQ(info->base, base) << type;
        EXPECT_TRUE(info->IsA(*base)) << type;
        for (const engine::FieldInfo& field : base->fields) {
            // The field list of a component includes the inherited fields, so each base field must
            // turn up exactly once. A count of 0 means that the type did not take over the field,
            // for example fontScale, and 2 that it registered the field again itself. The loop
            // runs over the base's own list, so a field added to HudText is covered without a
            // change here.
            EXPECT_EQ(std::count_if(info->fields.begin(), info->fields.end(),
                                    [&](const engine::FieldInfo& f) { return f.name == field.name; }),
                      1)
                << type << "." << field.name << " is registered once";
        }
    }
}

TEST(ProgressDataModelTest, EndAndPauseScreenDefaults) {
    // The six references of Final are the ones that the EndScreens fixture fills in by hand before
    // it shows the screen.
    ExpectDefaults({
        {"Final", "pause", nullptr},
        {"Final", "WaveManager", nullptr},
        {"Final", "Kills", nullptr},
        {"Final", "Gold", nullptr},
        {"Final", "TimeText", nullptr},
        {"Final", "Dinocounter", nullptr},
        {"Menugraphicspause", "check1", nullptr},
        {"Menugraphicspause", "check2", nullptr},
        {"Menugraphicspause", "check3", nullptr},
        {"Menugraphicspause", "noback", nullptr},
        {"Menugraphicspause", "main", nullptr},
        {"Pause", "a", 0},
    });
}

TEST(ProgressDataModelTest, PlayerDefaults) {
    // The player starts at half of the maximum, 100 of 200. The drowning test of the walker counts
    // its losses down from the same 100.
    std::vector<game::test::DefaultCase> cases = {
        {"FPSPlayer", "hitPoints", 100.0},
        {"FPSPlayer", "maximumHitPoints", 200.0},
    };
    // These are field names of FPSPlayer, even where a component type has the same name, as with
    // Score and GoldText.
    for (const char* ref :
         {"painLittle", "painBig", "die", "dieDrown", "otherfx", "blockParticles", "lifeplayerbar",
          "HealthText", "HealthText2", "levelLoadFadeObj", "lose", "enterBulletTimeFx",
          "exitBulletTimeFx", "broldas", "Brolda0", "Brolda1", "Brolda2", "Brolda3", "Brolda4",
          "Score", "ScoreBrolda", "GoldText", "pausemenu", "iconminigun", "rpgicon", "ammoGuiObj",
          "FPSWalkerComponent", "IronsightsComponent", "PlayerWeaponsComponent", "InputComponent",
          "MouseLookComponent", "WeaponEffectsComponent", "WeaponPivotComponent",
          "WeaponBehaviorComponent"}) {
        cases.push_back({"FPSPlayer", ref, nullptr});
    }
    ExpectDefaults(cases);
}

TEST(ProgressDataModelTest, ShopDefaults) {
    std::vector<game::test::DefaultCase> cases;
    // The M1911 has ammo and damage texts but no lock, which agrees with the operations below:
    // they include no BuyM1911.
    for (const char* ref :
         {"cash", "GoldText", "M1911AmmoText", "M1911DamageText", "ShotgunAmmoText",
          "ShotgunDamageText", "MP5AmmoText", "MP5DamageText", "AK47AmmoText", "AK47DamageText",
          "M4AmmoText", "M4DamageText", "SniperAmmoText", "SniperDamageText", "Shotgunlock",
          "MP5lock", "AK47lock", "M4lock", "Sniperlock", "SoldierOn", "SoldierOff"}) {
        cases.push_back({"MenuWeapons", ref, nullptr});
    }
    // The second shop page is a type of its own, so cash, GoldText and the two Soldier references
    // need their own rows. The knife, katana and shield have a damage text but no ammo text, and
    // the knife is the one weapon here without a lock.
    for (const char* ref :
         {"cash", "GoldText", "KnifeDamageText", "BowAmmoText", "BowDamageText", "KatanaDamageText",
          "GrenadeAmmoText", "GrenadeDamageText", "ShieldDamageText", "Bowlock", "Katanalock",
          "Grenadelock", "Shieldlock", "SoldierOn", "SoldierOff"}) {
        cases.push_back({"MenuWeapons2", ref, nullptr});
    }
    ExpectDefaults(cases);
}

// Buttons, host messages and other components reach these by name.
TEST(ProgressDataModelTest, OperationsAreRegistered) {
    // The first three types are listed with no operations to call. The names below are looked up
    // as text, so renaming a method without its registration would go unnoticed by the compiler
    // and show up here.
    ExpectOperations("Score", {});
    ExpectOperations("Scoreheadshot", {});
    ExpectOperations("back_to_menu4", {});
    ExpectOperations("GoldText", {"UpdateGold"});
    ExpectOperations("Final", {"Retry", "BackMenu", "NextLevel"});
    ExpectOperations("Menugraphicspause",
                     {"Low", "Medium", "High", "Sure", "No", "Yes", "Continue", "Reset"});
    ExpectOperations("FPSPlayer", {"ApplyDamage", "HealPlayer", "Die", "ActivateBulletTime",
                                   "RestartMap", "UpdateHitTime", "Destroysound"});
    // The list has 24 names: ammo and damage for six weapons (12), five weapon purchases and the
    // soldier (6), and one operation with the plain name of each weapon (6).
    ExpectOperations(
        "MenuWeapons",
        {"M1911Ammo",  "M1911Damage", "ShotgunAmmo", "ShotgunDamage", "MP5Ammo",    "MP5Damage",
         "AK47Ammo",   "AK47Damage",  "M4Ammo",      "M4Damage",      "SniperAmmo", "SniperDamage",
         "BuyShotgun", "BuyMP5",      "BuyAK47",     "BuyM4",         "BuySniper",  "BuySoldier",
         "M1911",      "Shotgun",     "MP5",         "AK47",          "M4",         "Sniper"});
    // This page has 17 names: seven upgrades, as only the bow and the grenade have ammo, four
    // weapon purchases and the soldier, and five plain weapon names.
    ExpectOperations("MenuWeapons2",
                     {"KnifeDamage", "BowAmmo", "BowDamage", "KatanaDamage", "GrenadeAmmo",
                      "GrenadeDamage", "ShieldDamage", "BuyBow", "BuyKatana", "BuyGrenade",
                      "BuyShield", "BuySoldier", "Knife", "Bow", "Katana", "Grenade", "Shield"});
    // Callers start bullet time (for a duration) as a routine; a hit brings its damage, its
    // attacker and whether it was a melee attack.
    ExpectSignatures({
        {"FPSPlayer", "ActivateBulletTime", 1, true},
        {"FPSPlayer", "ApplyDamage", 3, false},
    });
}

}  // namespace
}  // namespace progress
