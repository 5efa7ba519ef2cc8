// What the player sets up when a level starts, by mode: the survival life bar and the player's
// vulnerability, the Brolda count and counter, and which Brolda placeholders come on.
#include <string>

#include "PlayerFixture.h"

namespace progress::test {
namespace {

struct StartCase {
    const char* label;
    int survival, brolda, brolda1, level, initWave;  // the store before the level
    bool bar, counter;
    int broldasOn;
    int initWaveAfter;
};

class PlayerLevelStartTest : public PlayerFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayerLevelStartTest, SetsUpTheHeadUpObjectsOfTheMode) {
    const StartCase c = GetParam();
    engine::Prefs::SetInt(keys::SurvivalMode, c.survival);
    engine::Prefs::SetInt(keys::Brolda, c.brolda);
    engine::Prefs::SetInt(keys::Brolda1, c.brolda1);
    engine::Prefs::SetInt(keys::Level, c.level);
    engine::Prefs::SetInt(keys::Broldainitwave, c.initWave);
    engine::Prefs::SetInt(keys::Broldanumber, 4);
    Build();

    EXPECT_EQ(fps->lifeplayerbar->activeSelf(), c.bar);
    EXPECT_EQ(fps->invulnerable, !c.bar);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Broldanumber), 0);
    EXPECT_EQ(fps->broldas->activeSelf(), c.counter);
    if (c.counter) {
        EXPECT_EQ(engine::TextOf(fps->broldas->transform().children().front()->gameObject()), "x0");
    }
    const engine::GameObject* placeholders[] = {fps->Brolda0.get(), fps->Brolda1.get(), fps->Brolda2.get(),
                                                fps->Brolda3.get(), fps->Brolda4.get()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placeholders[i]->activeSelf(), i < c.broldasOn) << "Brolda" << i;
    }
    EXPECT_EQ(engine::Prefs::GetInt(keys::Broldainitwave), c.initWaveAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlayerLevelStartTest,
    ::testing::Values(
        StartCase{"StoryWithoutBrolda", 0, 0, 0, 0, 0, false, false, 0, 0},
        StartCase{"StoryWithBrolda", 0, 1, 0, 0, 0, false, false, 1, 0},
        // "Broldainitwave" is written in survival only, even with "Level" 1.
        StartCase{"StoryWithSurvivalBroldaAfterASurvivalRun", 0, 0, 1, 1, 0, false, false, 1, 0},
        StartCase{"SurvivalFirstDay", 1, 0, 0, 1, 0, true, true, 5, 5},
        StartCase{"SurvivalKeepsTheStoredWave", 1, 0, 0, 0, 3, true, true, 3, 3},
        StartCase{"SurvivalWithAWaveOutOfRange", 1, 0, 0, 0, 7, true, true, 0, 7},
        StartCase{"SurvivalWithNoWave", 1, 1, 1, 0, 0, true, true, 0, 0}),
    [](const ::testing::TestParamInfo<StartCase>& entry) { return std::string(entry.param.label); });

}  // namespace
}  // namespace progress::test
