// The progress keys are stored data: their texts, the composed families and the selection holder.
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "tests/support/GameTest.h"

namespace progress {
namespace {

// Pins the exact texts under which progress is stored, since a changed text would no longer find
// values saved under the old one. The checks go from the fixed constants to the keys composed from
// numbers, then to the selection holder and a round trip through the store. There is no fixture
// here, so the tests after the first call FreshStart themselves to avoid depending on what ran
// before.
TEST(ProgressKeysTest, KeyTextsAreTheStoredOnes) {
    // The literals are spelled out because a text need not match its constant: GameType is stored
    // as "Game Type", with a space.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {keys::FREEMODE, "FREEMODE"},         {keys::SurvivalMode, "SurvivalMode"},
        {keys::NonStopMode, "NonStopMode"},   {keys::EndLevel, "EndLevel"},
        {keys::ExitMenu, "ExitMenu"},         {keys::Level, "Level"},
        {keys::Map, "Map"},                   {keys::GoldLevel, "GoldLevel"},
        {keys::Gold, "Gold"},                 {keys::Easy, "Easy"},
        {keys::Robot, "Robot"},               {keys::Brolda, "Brolda"},
        {keys::Easy1, "Easy1"},               {keys::Robot1, "Robot1"},
        {keys::Brolda1, "Brolda1"},           {keys::Broldanumber, "Broldanumber"},
        {keys::Broldainitwave, "Broldainitwave"}, {keys::FirstRun, "FirstRun"},
        {keys::LevelUnlock, "LevelUnlock"},   {keys::isAll, "isAll"},
        {keys::isAdVideo, "isAdVideo"},       {keys::Weapon, "Weapon"},
        {keys::Weapon2, "Weapon2"},           {keys::Kid, "Kid"},
        {keys::Page, "Page"},                 {keys::Zidozid, "Zidozid"},
        {keys::VersionNum, "VersionNum"},     {keys::MusicTrack, "MusicTrack"},
        {keys::GameType, "Game Type"},
    };
    for (const auto& [constant, text] : cases) EXPECT_EQ(constant, text);
    // Only the ends of the lists are pinned, so adding a key at a checked end means changing these
    // lines.
    EXPECT_EQ(keys::kUpgradeKeys.front(), "M1911Ammo");
    EXPECT_EQ(keys::kUpgradeKeys.back(), "ShieldDamage");
    EXPECT_EQ(keys::kPurchaseFlags.back(), "Soldier");
    // VersionNum is read with GetString and Gold with GetInt, and IsStringKey has to agree with
    // that.
    EXPECT_TRUE(keys::IsStringKey("VersionNum"));
    EXPECT_FALSE(keys::IsStringKey("Gold"));
}

TEST(ProgressKeysTest, ComposedFamiliesUseTheSelectionWordsWithoutLeadingZeros) {
    game::test::FreshStart();
    EXPECT_EQ(keys::MapKey(2), "Map2");
    EXPECT_EQ(keys::MapKey(1), "Map1");
    EXPECT_EQ(keys::MapLevelKey(0, 1), "Map0Level1");
    // The word between the numbers keeps keys distinct without padding: map 1, level 11 gives
    // "Map1Level11", while map 11, level 1 would give "Map11Level1".
    EXPECT_EQ(keys::MapLevelKey(4, 10), "Map4Level10");
    EXPECT_EQ(keys::MapLevelKey(0, 11), "Map0Level11");
    EXPECT_EQ(keys::ShowVideoKey(0), "ShowVideo0");
    EXPECT_EQ(keys::ShowVideoKey(8), "ShowVideo8");
}

TEST(ProgressKeysTest, SelectionHolderStartsEmptyAndResets) {
    game::test::FreshStart();
    EXPECT_EQ(UIStatic::level, "Level");
    EXPECT_EQ(UIStatic::map, "Map");
    EXPECT_EQ(UIStatic::intoMap, 0);
    EXPECT_EQ(UIStatic::intoLevel, 0);
    EXPECT_EQ(UIStatic::sceneName,
              (std::array<std::string, 5>{"House", "Office", "Supermarket", "Cafeteria", "Gallery"}));
    // Non-zero values go in first, so the zeros below can only come from ResetAll.
    UIStatic::intoMap = 3;
    UIStatic::intoLevel = 7;
    engine::Statics::ResetAll();
    EXPECT_EQ(UIStatic::intoMap, 0);
    EXPECT_EQ(UIStatic::intoLevel, 0);
}

TEST(ProgressKeysTest, AbsentKeysReadAsTheirDefaults) {
    game::test::FreshStart();
    // A missing integer reads the same as a stored 0, so GetInt alone cannot tell the two apart.
    EXPECT_EQ(engine::Prefs::GetInt(keys::LevelUnlock), 0);
    EXPECT_EQ(engine::Prefs::GetString(keys::VersionNum), "");
    // Written through the composed key and read through the literal, which ties MapLevelKey to the
    // name in the store.
    engine::Prefs::SetInt(keys::MapLevelKey(0, 3), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Map0Level3"), 1) << "a write reads back in the next statement";
    // The map key for k = 1 and "isAll" may be written; nothing reads them.
    engine::Prefs::SetInt(keys::MapKey(1), 1);
    engine::Prefs::SetInt(keys::isAll, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Map1"), 1);
}

}  // namespace
}  // namespace progress
