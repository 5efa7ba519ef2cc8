// The reload and the player's sprint: a reload press while sprinting takes the reload and ends
// the sprint; sprinting away from a whole-clip reload fills the clip at once when more than half
// of it had passed, and cancels it before that.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/weapons/WalkerGunFixture.h"

namespace weapons::test {
namespace {

using SprintAndReload = WalkerGun;

TEST_F(SprintAndReload, AReloadPressEndsTheSprint) {
    Raise(20);
    level.Hold("Forward");
    level.Hold("Sprint");
    level.Run(1.0f);
    ASSERT_TRUE(level.walker->sprintActive);
    level.Tap("Reload");
    level.Run(0.1f);
    EXPECT_TRUE(sights->reloading) << "the weapon took the reload";
    EXPECT_FALSE(level.walker->sprintActive) << "and the sprint ended for it";
    level.Run(1.0f);
    EXPECT_EQ(gun->bulletsLeft, 30);
}

struct SprintAwayCase {
    const char* name;
    float sprintAfter;  // seconds into the reload
    int inClip;         // after a second of sprinting
};

class SprintAway : public SprintAndReload, public ::testing::WithParamInterface<SprintAwayCase> {};

// The empty clip reloads by itself; sprinting away stops the reload.
TEST_P(SprintAway, FillsTheClipOnlyInTheReloadsSecondHalf) {
    const SprintAwayCase& c = GetParam();
    Raise(0, 0.0f);
    ASSERT_TRUE(level.RunUntil([this] { return sights->reloading; }, 3.0f));
    level.Run(c.sprintAfter);
    level.Hold("Forward");
    level.Hold("Sprint");
    level.Run(1.0f);
    EXPECT_FALSE(sights->reloading);
    EXPECT_EQ(gun->bulletsLeft, c.inClip);
}

INSTANTIATE_TEST_SUITE_P(Cases, SprintAway,
                         ::testing::Values(SprintAwayCase{"Early", 0.2f, 0}, SprintAwayCase{"Late", 0.7f, 30}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace weapons::test
