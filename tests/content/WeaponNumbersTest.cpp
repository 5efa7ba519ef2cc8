// One numbering of the player's weapons across the game: the shop's cards store a number that
// names the same weapon in every play scene's weapon holder, the level controller hands that
// weapon out, the score pop-up tops that weapon up, and each button of the in-level weapon
// panel raises the weapon its label names, and each pickup gives the weapon it is named for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/DinosaurCount.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/Score.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPickup.h"
#include "tests/content/ContentWorld.h"

namespace content_test {
namespace {

using engine::Prefs;
namespace keys = progress::keys;

/// Presses a button of the loaded scene by its path: runs its scene-bound listeners.
void Press(engine::World& world, const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* root = world.Find(path.substr(0, slash));
    engine::Transform* found = root != nullptr ? root->transform().Find(path.substr(slash + 1)) : nullptr;
    ASSERT_NE(found, nullptr) << path << " is missing";
    auto* button = found->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path << " is no button";
    ASSERT_FALSE(button->onClick.empty()) << path << " does nothing";
    for (const engine::Listener& listener : button->onClick) EXPECT_TRUE(listener.Invoke()) << path;
}

// A card of the shop, the store key its choice writes, and the weapon the player gets for it.
struct Card {
    const char* shop;
    const char* card;
    std::string_view key;
    const char* weapon;
};
const std::vector<Card> kCards = {
    {"Weapons", "M1911", keys::Weapon, "M1911"},      {"Weapons", "Shotgun", keys::Weapon, "Shotgun"},
    {"Weapons", "MP5", keys::Weapon, "MP5"},          {"Weapons", "AK47", keys::Weapon, "AK47"},
    {"Weapons", "M4", keys::Weapon, "M4"},            {"Weapons", "Sniper", keys::Weapon, "Sniper"},
    {"Weapons2", "Knife", keys::Weapon2, "Knife"},    {"Weapons2", "Bow", keys::Weapon2, "Bow"},
    {"Weapons2", "Katana", keys::Weapon2, "Katana"},  {"Weapons2", "Grenade", keys::Weapon2, "FragGrenade"},
    {"Weapons2", "Shield", keys::Weapon2, "Shield"},
};

class WeaponNumbers : public EachScene {
protected:
    /// The number each card's choice stores, read by pressing its "Take" in the real shop.
    std::vector<int> ShopNumbers() {
        std::vector<int> numbers;
        for (const Card& card : kCards) {
            if (!Load(card.shop)) return {};
            Prefs::SetInt(card.key, -1);
            Press(world, std::string("Canvas/") + card.card + "/Take");
            numbers.push_back(Prefs::GetInt(card.key));
        }
        return numbers;
    }

    /// The player's weapon holder of the loaded scene, or null in a scene without a player.
    weapons::PlayerWeapons* Inventory() { return world.FindObjectOfType<weapons::PlayerWeapons>(); }

    /// The weapon numbered `number` in the holder, or null (with a failure).
    weapons::WeaponBehavior* Numbered(weapons::PlayerWeapons& inventory, int number) {
        if (number < 0 || number >= static_cast<int>(inventory.weaponOrder.size())) {
            ADD_FAILURE() << "weapon number " << number << " is outside the holder";
            return nullptr;
        }
        engine::GameObject* object = inventory.weaponOrder[static_cast<std::size_t>(number)].get();
        return object != nullptr ? object->GetComponent<weapons::WeaponBehavior>() : nullptr;
    }
};

TEST_P(WeaponNumbers, ShopChoicesAreHandedOutAndToppedUpAsTheSameWeapon) {
    const std::vector<int> numbers = ShopNumbers();
    ASSERT_EQ(numbers.size(), kCards.size());
    ASSERT_TRUE(Load(GetParam()));
    weapons::PlayerWeapons* inventory = Inventory();
    if (inventory == nullptr) GTEST_SKIP() << "no player in this scene";
    auto* controller = world.FindObjectOfType<progress::DinosaurCount>();
    if (controller == nullptr) GTEST_SKIP() << "no level controller in this scene";
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const Card& card = kCards[i];
        SCOPED_TRACE(std::string(card.shop) + " card " + card.card);
        weapons::WeaponBehavior* chosen = Numbered(*inventory, numbers[i]);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->gameObject().name(), card.weapon);
        EXPECT_EQ(chosen->weaponNumber, numbers[i]);

        // The level controller's hand-out of this choice alone (the other kind left unchosen).
        for (const engine::Ref<engine::GameObject>& w : inventory->weaponOrder) {
            w->GetComponent<weapons::WeaponBehavior>()->haveWeapon = false;
        }
        const bool primary = card.key == keys::Weapon;
        Prefs::SetInt(keys::Weapon, primary ? numbers[i] : 0);
        Prefs::SetInt(keys::Weapon2, primary ? 0 : numbers[i]);
        controller->Awake();
        EXPECT_TRUE(chosen->haveWeapon) << "the level controller does not hand out the chosen weapon";
        for (const Card& other : kCards) {
            if (other.key != card.key || other.weapon == card.weapon) continue;
            const engine::Transform* held = inventory->transform().Find(other.weapon);
            ASSERT_NE(held, nullptr) << other.weapon;
            EXPECT_FALSE(held->gameObject().GetComponent<weapons::WeaponBehavior>()->haveWeapon)
                << other.weapon << " is handed out for this choice";
        }

        // A score pop-up tops up the weapon "Weapon" names.
        if (primary) {
            const int before = chosen->ammo;
            engine::GameObject& popup = world.CreateObject("Popup");
            popup.SetActive(false);
            popup.AddComponent<progress::Score>().score = 25;
            popup.SetActive(true);
            EXPECT_EQ(chosen->ammo, std::min(before + 25, 999)) << "the pop-up topped up another weapon";
            world.Destroy(popup);
        }
    }
}

// A button of the in-level weapon panel, its label and the weapon it raises (the bombs' button
// alternates between the two charges; its first press takes the frag grenade).
struct PanelButton {
    const char* button;
    const char* label;
    const char* weapon;
};
const std::vector<PanelButton> kPanel = {
    {"Button1", "空手", "Unarmed"},    {"Button2", "刀", "Knife"},         {"Button3", "手枪", "M1911"},
    {"Button4", "霰弹", "Shotgun"},    {"Button5", "MP5", "MP5"},          {"Button6", "AK47", "AK47"},
    {"Button7", "M4", "M4"},           {"Button8", "狙击", "Sniper"},      {"Button9", "弓", "Bow"},
    {"Button10", "长刀", "Katana"},    {"Button11", "炸弹", "FragGrenade"}, {"Button13", "机枪", "Minigun"},
    {"Button14", "火箭", "RocketLauncher"},
};

TEST_P(WeaponNumbers, PanelButtonsRaiseTheWeaponTheirLabelNames) {
    for (int slot = 0; slot < 9; ++slot) Prefs::SetInt(keys::ShowVideoKey(slot), 1);
    ASSERT_TRUE(Load(GetParam()));
    weapons::PlayerWeapons* inventory = Inventory();
    if (inventory == nullptr) GTEST_SKIP() << "no player in this scene";
    // The shooting range orders its holder for its own trials; the numbering is the levels'.
    if (world.FindObjectOfType<progress::DinosaurCount>() == nullptr) GTEST_SKIP() << "no level controller";
    for (const engine::Ref<engine::GameObject>& w : inventory->weaponOrder) {
        w->GetComponent<weapons::WeaponBehavior>()->haveWeapon = true;
    }
    for (const PanelButton& entry : kPanel) {
        const std::string path = std::string("Player/HUD/WeaponPanel/") + entry.button;
        const engine::Transform* button = world.Find("Player")->transform().Find(path.substr(7));
        ASSERT_NE(button, nullptr) << path;
        const auto* label = button->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->text, entry.label) << path;
        Press(world, path);
        RunSeconds(2.0f);
        weapons::WeaponBehavior* held = Numbered(*inventory, inventory->currentWeapon);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->gameObject().name(), entry.weapon) << entry.button << " (" << entry.label << ")";
    }
}

TEST_P(WeaponNumbers, PickupsGiveTheWeaponTheyAreNamedFor) {
    ASSERT_TRUE(Load(GetParam()));
    weapons::PlayerWeapons* inventory = Inventory();
    if (inventory == nullptr) GTEST_SKIP() << "no player in this scene";
    if (world.FindObjectOfType<progress::DinosaurCount>() == nullptr) GTEST_SKIP() << "no level controller";
    for (const weapons::WeaponPickup* pickup : AllInScene<weapons::WeaponPickup>(world)) {
        const std::string name = pickup->gameObject().name();
        weapons::WeaponBehavior* given = Numbered(*inventory, pickup->weaponNumber);
        ASSERT_NE(given, nullptr) << PathOf(pickup->gameObject());
        // "AK47Pickup" in the level, or the dropped copy a held weapon leaves.
        EXPECT_EQ(name.rfind(given->gameObject().name(), 0), 0u)
            << PathOf(pickup->gameObject()) << " gives " << given->gameObject().name();
    }
    for (const weapons::AmmoPickup* ammo : AllInScene<weapons::AmmoPickup>(world)) {
        const weapons::WeaponBehavior* fed = Numbered(*inventory, ammo->weaponNumber);
        ASSERT_NE(fed, nullptr) << PathOf(ammo->gameObject());
        EXPECT_FALSE(fed->unarmed) << PathOf(ammo->gameObject()) << " feeds empty hands";
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, WeaponNumbers, ::testing::ValuesIn(TableScenes()), SceneTestName);

}  // namespace
}  // namespace content_test
