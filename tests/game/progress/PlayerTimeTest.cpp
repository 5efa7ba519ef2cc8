// The player's hold on the clock: bullet time slows the game down to its speed and gives back
// a time scale of exactly 1 with the physics step and the pitches restored; the pause input
// stops time, tells the host and shows the pause menu, and a second press gives back the scale
// the game had.
#include <algorithm>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/player/MainMenu.h"

namespace progress::test {
namespace {

class PlayerTimeTest : public PlayerFixture {
protected:
    engine::RoutineHandle BulletTime(float duration) {
        return fps->StartRoutine("ActivateBulletTime", fps->ActivateBulletTime(duration));
    }
    float Scale() const { return world.time().timeScale; }
    float Step() const { return world.time().fixedDeltaTime; }
    /// Runs frames until the flag clears and the scale is back to 1 (at most `limit` frames);
    /// returns the lowest scale seen.
    float RunOut(int limit = 2000) {
        float lowest = Scale();
        for (int i = 0; i < limit && (fps->bulletTimeActive || Scale() != 1.0f); ++i) {
            Frames(1);
            lowest = std::min(lowest, Scale());
        }
        return lowest;
    }
    std::vector<std::string> HostMethods() const {
        std::vector<std::string> methods;
        for (const engine::HostCall& call : host.calls()) methods.push_back(call.method);
        return methods;
    }
};

TEST_F(PlayerTimeTest, BulletTimeReachesItsSpeedAndGivesBackExactlyOne) {
    BuildSurvival();
    const float normalStep = Step();
    BulletTime(1.0f);
    for (int i = 0; i < 120 && Scale() != 0.3f; ++i) Frames(1);
    ASSERT_EQ(Scale(), 0.3f) << "the scale settles on bulletTimeSpeed";
    EXPECT_TRUE(fps->bulletTimeActive);
    EXPECT_FLOAT_EQ(Step(), normalStep * 0.3f);
    EXPECT_FLOAT_EQ(otherfx->pitch, 0.3f);
    EXPECT_EQ(Count("enterBulletTime"), 1);
    EXPECT_EQ(Count("exitBulletTime"), 0);

    const float lowest = RunOut();
    EXPECT_EQ(lowest, 0.3f);
    EXPECT_FALSE(fps->bulletTimeActive);
    EXPECT_EQ(Scale(), 1.0f) << "not merely within 0.05 of 1";
    EXPECT_EQ(Step(), normalStep);
    EXPECT_EQ(otherfx->pitch, 1.0f);
    Frames(30);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Count("enterBulletTime"), 1);
    EXPECT_EQ(Count("exitBulletTime"), 1);
}

TEST_F(PlayerTimeTest, ASecondRequestWhileRunningEndsAtOnce) {
    BuildSurvival();
    const double started = world.time().timeAsDouble;
    BulletTime(1.0f);
    while (world.time().timeAsDouble - started < 0.3) Frames(1);
    const engine::RoutineHandle second = BulletTime(1.0f);
    Frames(1);
    EXPECT_FALSE(second.IsRunning());
    while (fps->bulletTimeActive && world.time().timeAsDouble - started < 2.0) Frames(1);
    const double lasted = world.time().timeAsDouble - started;
    EXPECT_GT(lasted, 1.0);
    EXPECT_LT(lasted, 1.15) << "bullet time lasts from the first request";
}

TEST_F(PlayerTimeTest, DeathEndsBulletTimeAndTheScaleComesBack) {
    BuildSurvival();
    BulletTime(30.0f);
    Frames(60);
    ASSERT_LT(Scale(), 0.5f);
    fps->ApplyDamage(500.0f);
    RunOut();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Step(), fps->initialFixedTime);
}

class PlayerPauseTest : public PlayerTimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayerPauseTest, PauseStopsTimeAndASecondPressGivesBackTheSavedScale) {
    const bool inBulletTime = GetParam();
    BuildSurvival();
    fps->bulletTimeSpeed = 0.5f;
    if (inBulletTime) {
        BulletTime(60.0f);
        for (int i = 0; i < 120 && Scale() != 0.5f; ++i) Frames(1);
    }
    const float before = inBulletTime ? 0.5f : 1.0f;
    ASSERT_EQ(Scale(), before);

    Press("Pause");
    EXPECT_EQ(HostMethods(), std::vector<std::string>{"ShowPause"});
    ASSERT_FALSE(engine::Log::Lines().empty());
    EXPECT_EQ(engine::Log::Lines().back().text, "zanting");
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(fps->paused);
    EXPECT_FLOAT_EQ(fps->pauseTime, before);
    EXPECT_TRUE(fps->pausemenu->activeSelf());
    Frames(30);
    EXPECT_EQ(Scale(), 0.0f) << "bullet time does not move a paused clock";

    Press("Pause");
    EXPECT_EQ(Scale(), before);
    EXPECT_FALSE(fps->paused);
    EXPECT_FALSE(fps->pausemenu->activeSelf());
    EXPECT_EQ(host.calls().size(), 1u) << "unpausing does not call the host";
}

INSTANTIATE_TEST_SUITE_P(PlayOrBulletTime, PlayerPauseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& entry) {
                             return entry.param ? std::string("DuringBulletTime") : std::string("NormalPlay");
                         });

TEST_F(PlayerTimeTest, TheShootersOwnMenuKeepsThePauseInput) {
    BuildSurvival();
    auto& menu = world.CreateObject("MainMenu").AddComponent<player::MainMenu>();
    menu.menuDisplayed = true;
    Press("Pause");
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(host.calls().empty());
    menu.menuDisplayed = false;
    Press("Pause");
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(PlayerTimeTest, ANewLevelsPlayerStartsFromTheNormalPhysicsStep) {
    BuildSurvival();
    const float normalStep = Step();
    EXPECT_EQ(fps->initialFixedTime, normalStep);

    // The level is left during bullet time: the scale goes back to 1, the step stays short.
    BulletTime(10.0f);
    Frames(60);
    world.time().timeScale = 1.0f;
    const float shortStep = Step();
    ASSERT_LT(shortStep, normalStep);
    world.Destroy(playerObject);
    Frames(1);

    // The next level's player takes the step of the first level, not the short one.
    engine::GameObject& next = world.CreateObject("Player");
    auto& nextPlayer = next.AddComponent<FPSPlayer>();
    Frames(1);
    EXPECT_EQ(nextPlayer.initialFixedTime, normalStep);
    EXPECT_EQ(Step(), normalStep);

    world.time().fixedDeltaTime = shortStep;
    world.time().timeScale = 0.4f;
    FPSPlayer::RestoreNormalTime();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Step(), normalStep);
}

}  // namespace
}  // namespace progress::test
