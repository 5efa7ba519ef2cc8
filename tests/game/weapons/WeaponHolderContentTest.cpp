// The weapon holder of the game's content in every play scene: seventeen weapons in their
// numbering under the main camera, each with its model, its lowering clips and (all but empty
// hands and the knife) the pickup it leaves; the grenades; the level controller's weapons are
// these; the panel's nine locks and its unlock-all button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "game/progress/DinosaurCount.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPickup.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

// Three checks run against the loaded content, once for each of five scenes, and each run builds
// its own world. The set-up loads the content, enters the scene, steps one frame and finds the
// weapon holder under the player's camera, so the test bodies start from a live inventory. The
// names in this list stand in weapon-number order: index i picks the entry in the inventory and is
// also the number that the weapon and its pickup must carry. The second test compares the level
// controller's references with the same objects, and the third follows the panel's locks to their
// buttons.
const std::vector<std::string> kOrder = {"Unarmed",  "Knife",    "M1911",       "Shotgun",  "MP5",    "AK47",
                                         "M4",       "Sniper",   "Bow",         "Katana",   "FragGrenade",
                                         "PipeBomb", "Baseball", "Shield",      "Revolver", "Minigun",
                                         "RocketLauncher"};

// The string parameter is the scene name. A failed ASSERT in SetUp keeps gtest from running the
// test body, which is why the bodies use holder and inventory without checking them for null.
class WeaponHolderContentTest : public game::test::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // Load and CheckScene give a result that tests true when something is wrong, so
        // ASSERT_FALSE is the success check here; LoadSceneNow is the other way round.
        ASSERT_FALSE(content.Load());
        content.RegisterScenes(world);
        ASSERT_FALSE(content.CheckScene(GetParam()));
        ASSERT_TRUE(world.LoadSceneNow(GetParam()));
        // The tests see the state after one frame of play, not the state straight after loading.
        world.RunFrame(1.0f / 60.0f);
        engine::GameObject* player = world.Find("Player");
        ASSERT_NE(player, nullptr);
        engine::Transform* found = player->transform().Find("Main Camera/Weapons");
        ASSERT_NE(found, nullptr);
        holder = &found->gameObject();
        inventory = holder->GetComponent<PlayerWeapons>();
        ASSERT_NE(inventory, nullptr);
    }

    engine::World world;
    engine::io::Content content{engine::io::Content::DefaultRoot()};
    // Both pointers refer to objects that live in world and own nothing. gtest constructs a new
    // fixture for each test, so they never carry over from one scene to the next.
    engine::GameObject* holder = nullptr;
    PlayerWeapons* inventory = nullptr;
};

TEST_P(WeaponHolderContentTest, SeventeenWeaponsInTheirNumbering) {
    // This has to be a fatal check, because the loop below indexes weaponOrder up to the length of
    // kOrder.
    ASSERT_EQ(inventory->weaponOrder.size(), kOrder.size());
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        SCOPED_TRACE(kOrder[i]);
        engine::GameObject* object = inventory->weaponOrder[i].get();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), kOrder[i]);
        EXPECT_EQ(object->transform().parent(), &holder->transform());
        const auto* weapon = object->GetComponent<WeaponBehavior>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->weaponNumber, static_cast<int>(i));
        // The expected value is true for a single index, so this demands that the current weapon
        // is active and also that the other sixteen are inactive.
        EXPECT_EQ(object->activeSelf(), static_cast<int>(i) == inventory->currentWeapon) << "one weapon out at a time";
        const auto* clips = object->GetComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
        // The clip that must exist depends on the weapon's own flag, so a weapon whose flag and
        // clip disagree fails here even if it has the other sprint clip.
        EXPECT_TRUE(clips->HasClip(weapon->PistolSprintAnim ? "PistolSprinting" : "RifleSprinting"));
        ASSERT_NE(weapon->weaponMesh.get(), nullptr);
        const auto* meshClips = weapon->weaponMesh->GetComponent<engine::Animation>();
        ASSERT_NE(meshClips, nullptr);
        EXPECT_TRUE(meshClips->HasClip("Ready"));
        const engine::GameObject* drop = weapon->weaponDropObj.get();
        // Indices 0 and 1 must have no drop object and skip the pickup checks. Index 2, the M1911,
        // is the first that needs one, and its pickup must carry number 2.
        if (i <= 1) {
            EXPECT_EQ(drop, nullptr) << "empty hands and the backup knife are never dropped";
            continue;
        }
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->isTemplate());
        const auto* pickup = drop->GetComponent<WeaponPickup>();
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->weaponNumber, static_cast<int>(i)) << "the pickup gives the weapon back";
        EXPECT_NE(drop->GetComponent<engine::Rigidbody>(), nullptr) << "thrown with an impulse";
    }
    ASSERT_EQ(inventory->grenadeOrder.size(), 2u);
    EXPECT_EQ(inventory->grenadeOrder[0]->name(), "FragGrenade");
    EXPECT_EQ(inventory->grenadeOrder[1]->name(), "PipeBomb");
    // grenadeWeapon is an index into weaponOrder, not into grenadeOrder: 10 is the place of
    // FragGrenade in kOrder, while in grenadeOrder it stands at 0.
    EXPECT_EQ(inventory->grenadeWeapon, 10);
    EXPECT_TRUE(inventory->weaponOrder[0]->GetComponent<WeaponBehavior>()->unarmed);
}

TEST_P(WeaponHolderContentTest, TheLevelControllerHandsOutTheseWeapons) {
    auto* controller = world.FindObjectOfType<progress::DinosaurCount>();
    ASSERT_NE(controller, nullptr);
    // Each entry pairs a pointer to a member of the controller with the name of the child it must
    // refer to, so one loop can check all twelve fields. Field and object names may differ: the
    // field MP4 has to hold the object M4.
    const std::vector<std::pair<engine::Ref<engine::GameObject> progress::DinosaurCount::*, std::string>> refs = {
        {&progress::DinosaurCount::Knife, "Knife"},     {&progress::DinosaurCount::M1911, "M1911"},
        {&progress::DinosaurCount::Shotgun, "Shotgun"}, {&progress::DinosaurCount::MP5, "MP5"},
        {&progress::DinosaurCount::AK47, "AK47"},       {&progress::DinosaurCount::MP4, "M4"},
        {&progress::DinosaurCount::Sniper, "Sniper"},   {&progress::DinosaurCount::Katana, "Katana"},
        {&progress::DinosaurCount::Bow, "Bow"},         {&progress::DinosaurCount::Shield, "Shield"},
        {&progress::DinosaurCount::FragGrenade, "FragGrenade"}, {&progress::DinosaurCount::Baseball, "Baseball"},
    };
    for (const auto& [field, name] : refs) {
        const engine::Transform* expected = holder->transform().Find(name);
        ASSERT_NE(expected, nullptr) << name;
        // Addresses are compared, not names, so a different object that happens to have the same
        // name does not pass.
        EXPECT_EQ((controller->*field).get(), &expected->gameObject()) << name;
        EXPECT_TRUE(expected->gameObject().GetComponent<WeaponBehavior>()->haveWeapon)
            << name << ": a fresh store hands out every weapon of the shop";
    }
}

TEST_P(WeaponHolderContentTest, ThePanelHasItsNineLocksAndTheUnlockAllButton) {
    ASSERT_EQ(inventory->VideoButton.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        const engine::GameObject* lock = inventory->VideoButton[k].get();
        ASSERT_NE(lock, nullptr) << k;
        EXPECT_EQ(lock->name(), "Lock");
        // Lock k sits under the button numbered k + 4: the first lock belongs to Button4 and the
        // ninth, with k = 8, to Button12.
        EXPECT_EQ(lock->transform().parent()->gameObject().name(), "Button" + std::to_string(k + 4));
        EXPECT_TRUE(lock->activeSelf()) << "a fresh store has every slot locked";
    }
    ASSERT_NE(inventory->button.get(), nullptr);
    EXPECT_EQ(inventory->button->name(), "UnlockAll");
    EXPECT_EQ(inventory->playerObj.get(), world.Find("Player"));
}

// Three tests times five scenes give fifteen runs. A scene added here gets the whole set of checks
// without further code.
INSTANTIATE_TEST_SUITE_P(PlayScenes, WeaponHolderContentTest,
                         ::testing::Values("House", "Office", "Supermarket", "Cafeteria", "Gallery"));

}  // namespace
}  // namespace weapons
