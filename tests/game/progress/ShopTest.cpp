// The two shop screens as the game's content builds them, driven by clicks on their buttons:
// upgrade prices, steps and caps, weapon purchases (an owned weapon is charged again), what the
// screens show (no negative gold), and the weapon choices with the scenes they open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace progress {
namespace {

using engine::Prefs;

class ShopTest : public game::test::GameTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    /// Loads a scene of the game's content; false (with the reason) when it cannot.
    ::testing::AssertionResult Load(const std::string& scene) {
        if (auto error = content.Load()) return ::testing::AssertionFailure() << error->Describe();
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) return ::testing::AssertionFailure() << error->Describe();
        if (!world.LoadSceneNow(scene)) return ::testing::AssertionFailure() << "cannot load " << scene;
        world.RunFrame(kStep);
        return ::testing::AssertionSuccess();
    }
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* found = engine::io::FindByPath(world, path);
        if (found == nullptr) throw std::runtime_error("no object at " + path);
        return *found;
    }
    /// Clicks the button at the path as a player would; false when it did not react.
    bool Click(const std::string& path) {
        auto* button = At(path).GetComponent<engine::Button>();
        if (button == nullptr) throw std::runtime_error("no button at " + path);
        return button->Click();
    }
    std::string TextAt(const std::string& path) { return engine::TextOf(At(path)); }
    /// Purchase sounds started so far on the shop's own audio source.
    int CashSounds() const {
        int count = 0;
        for (const engine::SoundEvent& sound : audio.started()) {
            if (sound.clip == "cash" && sound.sourcePath == "Shop" && sound.oneShot) ++count;
        }
        return count;
    }

    engine::World world;
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

struct UpgradeCase {
    const char* button;
    const char* key;
    int price;
    int step;
    int cap;  // the value from which on it is no longer sold
};

// Each upgrade button: too little gold buys nothing; the exact price buys one step; the last step
// reaches the cap, after which no gold buys more.
TEST_F(ShopTest, UpgradesHaveTheirPriceStepAndCap) {
    const std::vector<std::pair<std::string, std::vector<UpgradeCase>>> screens = {
        {"Weapons",
         {{"Canvas/M1911/Ammo", "M1911Ammo", 100, 10, 1000},
          {"Canvas/M1911/Damage", "M1911Damage", 200, 5, 500},
          {"Canvas/Shotgun/Ammo", "ShotgunAmmo", 200, 10, 1000},
          {"Canvas/Shotgun/Damage", "ShotgunDamage", 300, 5, 500},
          {"Canvas/MP5/Ammo", "MP5Ammo", 400, 10, 1000},
          {"Canvas/MP5/Damage", "MP5Damage", 500, 5, 500},
          {"Canvas/AK47/Ammo", "AK47Ammo", 600, 10, 1000},
          {"Canvas/AK47/Damage", "AK47Damage", 700, 5, 500},
          {"Canvas/M4/Ammo", "M4Ammo", 800, 10, 1000},
          {"Canvas/M4/Damage", "M4Damage", 900, 5, 500},
          {"Canvas/Sniper/Ammo", "SniperAmmo", 800, 5, 1000},
          {"Canvas/Sniper/Damage", "SniperDamage", 900, 2, 500}}},
        {"Weapons2",
         {{"Canvas/Knife/Damage", "KnifeDamage", 100, 5, 100},
          {"Canvas/Bow/Ammo", "BowAmmo", 100, 10, 1000},
          {"Canvas/Bow/Damage", "BowDamage", 300, 5, 100},
          {"Canvas/Katana/Damage", "KatanaDamage", 500, 5, 100},
          {"Canvas/Grenade/Ammo", "GrenadeAmmo", 200, 1, 1000},
          {"Canvas/Grenade/Damage", "GrenadeDamage", 600, 5, 100},
          {"Canvas/Shield/Damage", "ShieldDamage", 900, 5, 100}}},
    };
    for (const auto& [scene, cases] : screens) {
        ASSERT_TRUE(Load(scene));
        for (const UpgradeCase& c : cases) {
            SCOPED_TRACE(c.key);
            const int soundsBefore = CashSounds();
            Prefs::SetInt(c.key, 0);
            Prefs::SetInt(keys::Gold, c.price - 1);
            ASSERT_TRUE(Click(c.button));
            EXPECT_EQ(Prefs::GetInt(c.key), 0) << "one gold short";
            EXPECT_EQ(Prefs::GetInt(keys::Gold), c.price - 1);

            Prefs::SetInt(keys::Gold, c.price);
            Click(c.button);
            EXPECT_EQ(Prefs::GetInt(c.key), c.step);
            EXPECT_EQ(Prefs::GetInt(keys::Gold), 0);

            Prefs::SetInt(c.key, c.cap - c.step);
            Prefs::SetInt(keys::Gold, 3 * c.price);
            Click(c.button);
            EXPECT_EQ(Prefs::GetInt(c.key), c.cap) << "the last step reaches the cap";
            Click(c.button);
            EXPECT_EQ(Prefs::GetInt(c.key), c.cap) << "nothing past the cap";
            EXPECT_EQ(Prefs::GetInt(keys::Gold), 2 * c.price);

            world.RunFrame(kStep);
            EXPECT_EQ(CashSounds() - soundsBefore, 2) << "one sound per purchase";
        }
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// The caps test the value before the purchase: ammunition is sold below 1000 and primary damage
// below 500, but the secondary damage upgrades up to and including 99, so a value off the steps
// can end above the cap.
TEST_F(ShopTest, CapsTestTheValueBeforeThePurchase) {
    struct Case {
        const char* scene;
        const char* button;
        const char* key;
        int before;
        int after;
    };
    const Case cases[] = {
        {"Weapons", "Canvas/M1911/Ammo", "M1911Ammo", 990, 1000},
        {"Weapons", "Canvas/M1911/Ammo", "M1911Ammo", 999, 1009},
        {"Weapons", "Canvas/M1911/Ammo", "M1911Ammo", 1000, 1000},
        {"Weapons", "Canvas/M1911/Damage", "M1911Damage", 499, 504},
        {"Weapons", "Canvas/M1911/Damage", "M1911Damage", 500, 500},
        {"Weapons2", "Canvas/Knife/Damage", "KnifeDamage", 95, 100},
        {"Weapons2", "Canvas/Knife/Damage", "KnifeDamage", 99, 104},
        {"Weapons2", "Canvas/Knife/Damage", "KnifeDamage", 100, 100},
        {"Weapons2", "Canvas/Grenade/Ammo", "GrenadeAmmo", 999, 1000},
    };
    std::string loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " at " << c.before);
        if (loaded != c.scene) {
            ASSERT_TRUE(Load(c.scene));
            loaded = c.scene;
        }
        Prefs::SetInt(c.key, c.before);
        Prefs::SetInt(keys::Gold, 100000);
        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(c.key), c.after);
    }
}

// Buying a weapon takes its price and removes its lock on the next frame; buying it again takes
// the price again. The soldier companion is sold on both screens.
TEST_F(ShopTest, WeaponPurchasesChargeEveryTime) {
    struct Case {
        const char* scene;
        const char* button;
        const char* flag;
        int price;
        const char* lock;  // hidden once bought
    };
    const Case cases[] = {
        {"Weapons", "Canvas/Shotgun/Buy", "Shotgun", 2000, "Canvas/Shotgun/Lock"},
        {"Weapons", "Canvas/MP5/Buy", "MP5", 4000, "Canvas/MP5/Lock"},
        {"Weapons", "Canvas/AK47/Buy", "AK47", 6000, "Canvas/AK47/Lock"},
        {"Weapons", "Canvas/M4/Buy", "M4", 8000, "Canvas/M4/Lock"},
        {"Weapons", "Canvas/Sniper/Buy", "Sniper", 15000, "Canvas/Sniper/Lock"},
        {"Weapons", "Canvas/Soldier/Buy", "Soldier", 10000, "Canvas/Soldier/Off"},
        {"Weapons2", "Canvas/Bow/Buy", "Bow", 2000, "Canvas/Bow/Lock"},
        {"Weapons2", "Canvas/Katana/Buy", "Katana", 4000, "Canvas/Katana/Lock"},
        {"Weapons2", "Canvas/Grenade/Buy", "Grenade", 8000, "Canvas/Grenade/Lock"},
        {"Weapons2", "Canvas/Shield/Buy", "Shield", 12000, "Canvas/Shield/Lock"},
        {"Weapons2", "Canvas/Soldier/Buy", "Soldier", 10000, "Canvas/Soldier/Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Prefs::ResetFallback();
        ASSERT_TRUE(Load(c.scene));
        const int soundsBefore = CashSounds();
        Prefs::SetInt(keys::Gold, c.price - 1);
        Click(c.button);
        world.RunFrame(kStep);
        EXPECT_EQ(Prefs::GetInt(c.flag), 0) << "one gold short";
        EXPECT_EQ(Prefs::GetInt(keys::Gold), c.price - 1);
        EXPECT_TRUE(At(c.lock).activeSelf());
        EXPECT_FALSE(At("Canvas/Soldier/On").activeSelf());

        Prefs::SetInt(keys::Gold, 2 * c.price);
        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(c.flag), 1);
        EXPECT_EQ(Prefs::GetInt(keys::Gold), c.price);
        world.RunFrame(kStep);
        EXPECT_FALSE(At(c.lock).activeSelf());
        EXPECT_EQ(At("Canvas/Soldier/On").activeSelf(), std::string(c.flag) == "Soldier");

        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(keys::Gold), 0) << "an owned weapon is charged again";
        EXPECT_EQ(Prefs::GetInt(c.flag), 1);
        world.RunFrame(kStep);
        EXPECT_EQ(CashSounds() - soundsBefore, 2);
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// Every text of both screens shows its own key; the gold never shows below zero.
TEST_F(ShopTest, ScreensShowTheGoldAndEveryBoughtUpgrade) {
    struct Screen {
        const char* scene;
        std::vector<std::pair<std::string, std::string>> texts;  // object, key
    };
    const Screen screens[] = {
        {"Weapons",
         {{"Board/M1911Ammo", "M1911Ammo"}, {"Board/M1911Damage", "M1911Damage"},
          {"Board/ShotgunAmmo", "ShotgunAmmo"}, {"Board/ShotgunDamage", "ShotgunDamage"},
          {"Board/MP5Ammo", "MP5Ammo"}, {"Board/MP5Damage", "MP5Damage"},
          {"Board/AK47Ammo", "AK47Ammo"}, {"Board/AK47Damage", "AK47Damage"},
          {"Board/M4Ammo", "M4Ammo"}, {"Board/M4Damage", "M4Damage"},
          {"Board/SniperAmmo", "SniperAmmo"}, {"Board/SniperDamage", "SniperDamage"}}},
        {"Weapons2",
         {{"Board/KnifeDamage", "KnifeDamage"}, {"Board/BowAmmo", "BowAmmo"},
          {"Board/BowDamage", "BowDamage"}, {"Board/KatanaDamage", "KatanaDamage"},
          {"Board/GrenadeAmmo", "GrenadeAmmo"}, {"Board/GrenadeDamage", "GrenadeDamage"},
          {"Board/ShieldDamage", "ShieldDamage"}}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.scene);
        engine::Prefs::ResetFallback();
        for (std::size_t i = 0; i < screen.texts.size(); ++i) {
            Prefs::SetInt(screen.texts[i].second, static_cast<int>(10 * (i + 1)));
        }
        Prefs::SetInt(keys::Gold, 2500);
        Prefs::SetInt("Soldier", 2);  // only 1 counts as bought
        ASSERT_TRUE(Load(screen.scene));
        for (std::size_t i = 0; i < screen.texts.size(); ++i) {
            const std::string& key = screen.texts[i].second;
            const std::string label = key.ends_with("Ammo") ? "Ammo +" : "Damage +";
            EXPECT_EQ(TextAt(screen.texts[i].first), label + std::to_string(10 * (i + 1))) << key;
        }
        EXPECT_EQ(TextAt("Board/Gold"), "Gold: 2500");
        EXPECT_TRUE(At("Canvas/Soldier/Off").activeSelf());
        EXPECT_FALSE(At("Canvas/Soldier/On").activeSelf());

        const std::pair<int, const char*> golds[] = {{0, "Gold: 0"}, {-250, "Gold: 0"}, {1, "Gold: 1"}};
        for (const auto& [gold, shown] : golds) {
            Prefs::SetInt(keys::Gold, gold);
            world.RunFrame(kStep);
            EXPECT_EQ(TextAt("Board/Gold"), shown);
        }
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// Choosing a weapon needs no gold, even while it is locked: the primary leads to the secondary
// screen, the secondary to the loading scene. The way back leaves the choice alone.
TEST_F(ShopTest, ChoicesStoreTheWeaponAndOpenTheNextScene) {
    struct Case {
        const char* scene;
        const char* button;
        const char* key;  // "" for none
        int weapon;
        const char* next;
    };
    const Case cases[] = {
        {"Weapons", "Canvas/M1911/Take", "Weapon", 2, "Weapons2"},
        {"Weapons", "Canvas/Shotgun/Take", "Weapon", 3, "Weapons2"},
        {"Weapons", "Canvas/MP5/Take", "Weapon", 4, "Weapons2"},
        {"Weapons", "Canvas/AK47/Take", "Weapon", 5, "Weapons2"},
        {"Weapons", "Canvas/M4/Take", "Weapon", 6, "Weapons2"},
        {"Weapons", "Canvas/Sniper/Take", "Weapon", 7, "Weapons2"},
        {"Weapons", "Canvas/Back", "", 0, "Menu"},
        {"Weapons2", "Canvas/Knife/Take", "Weapon2", 1, "Loading"},
        {"Weapons2", "Canvas/Bow/Take", "Weapon2", 8, "Loading"},
        {"Weapons2", "Canvas/Katana/Take", "Weapon2", 9, "Loading"},
        {"Weapons2", "Canvas/Grenade/Take", "Weapon2", 10, "Loading"},
        {"Weapons2", "Canvas/Shield/Take", "Weapon2", 13, "Loading"},
        {"Weapons2", "Canvas/Back", "", 0, "Weapons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Prefs::ResetFallback();
        ASSERT_TRUE(Load(c.scene));
        ASSERT_TRUE(Click(c.button));
        if (std::string(c.key).empty()) {
            EXPECT_EQ(Prefs::GetInt(keys::Weapon), 0);
            EXPECT_EQ(Prefs::GetInt(keys::Weapon2), 0);
        } else {
            EXPECT_EQ(Prefs::GetInt(c.key), c.weapon);
        }
        EXPECT_EQ(Prefs::GetInt(keys::Gold), 0) << "a choice costs nothing";
        world.RunFrame(kStep);
        EXPECT_EQ(world.scenes().activeSceneName(), c.next);
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

}  // namespace
}  // namespace progress
