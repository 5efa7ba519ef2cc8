// The held gun's fire handling: the shot schedule on the audio clock, the three fire modes and
// their cycle, the empty click, spread and pellets, and where each pellet's hit goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/weapons/GunFixture.h"

namespace weapons::test {
namespace {

// The gaps between consecutive start times.
std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

struct CadenceCase {
    const char* name;
    float frame;       // seconds per frame
    float fireRate;    // seconds between shots
    double spacing;    // the gap the audio clock shows between shots
};

class AutomaticCadence : public game::test::GameTest, public ::testing::WithParamInterface<CadenceCase> {};

// Held fire schedules each shot on the audio clock: exactly fireRate apart while frames come at
// least that often; a longer frame is a pause, and the schedule starts again from it.
TEST_P(AutomaticCadence, ShotsLeaveOnTheAudioClock) {
    const CadenceCase& c = GetParam();
    GunRange range;
    range.gun->fireRate = c.fireRate;
    range.gun->bulletsPerClip = 100;
    range.gun->bulletsLeft = 100;
    range.Raise();
    range.Hold("Fire");
    range.Run(2.0f, c.frame);
    const std::vector<double> gaps = Gaps(range.Starts("shot"));
    ASSERT_GE(gaps.size(), 5u);
    for (double gap : gaps) EXPECT_NEAR(gap, c.spacing, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AutomaticCadence,
    ::testing::Values(CadenceCase{"TwentyFramesASecond", 0.05f, 0.1f, 0.1},
                      CadenceCase{"FramesAsLongAsAShot", 0.1f, 0.1f, 0.1},
                      CadenceCase{"FastGunAtTwentyFrames", 0.05f, 0.05f, 0.05},
                      // Five frames a second: each frame is a pause longer than fireRate.
                      CadenceCase{"FiveFramesASecond", 0.2f, 0.1f, 0.2}),
    [](const auto& param) { return std::string(param.param.name); });

class FireModes : public game::test::GameTest {};

TEST_F(FireModes, SemiAutomaticFiresOncePerPressHoweverLong) {
    GunRange range;
    range.gun->semiAuto = true;
    range.gun->fireRate = 0.1f;
    range.Raise();
    range.Hold("Fire");
    range.Run(1.0f);
    EXPECT_EQ(range.Count("shot"), 1);
    range.Hold("Fire", false);
    range.Run(0.2f);
    range.Tap("Fire");
    range.Run(0.2f);
    range.Tap("Fire");
    EXPECT_EQ(range.Count("shot"), 3);
}

TEST_F(FireModes, ABurstIsBurstShotsPerPress) {
    GunRange range;
    range.gun->burstFire = true;
    range.gun->burstShots = 3;
    range.gun->fireRate = 0.1f;
    range.Raise();
    range.Hold("Fire");
    range.Run(1.5f);
    EXPECT_EQ(range.Count("shot"), 3) << "held: one burst";
    range.Hold("Fire", false);
    range.Run(0.2f);
    range.Tap("Fire");
    range.Run(1.0f);
    EXPECT_EQ(range.Count("shot"), 6) << "a tap: a whole burst";
    EXPECT_FALSE(range.gun->burstState);
}

struct CycleCase {
    const char* name;
    bool selectable;
    bool burstAndAuto;
    bool semiAuto;
    bool burstFire;
    std::vector<std::string> modes;  // after each press of the fire-mode button
};

std::string ModeOf(const WeaponBehavior& gun) {
    if (gun.semiAuto) return "semi";
    return gun.burstFire ? "burst" : "auto";
}

class FireModeCycle : public game::test::GameTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(FireModeCycle, EachPressMovesOnOneMode) {
    const CycleCase& c = GetParam();
    GunRange range;
    range.gun->fireModeSelectable = c.selectable;
    range.gun->burstAndAuto = c.burstAndAuto;
    range.gun->semiAuto = c.semiAuto;
    range.gun->burstFire = c.burstFire;
    range.Raise();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < c.modes.size(); ++i) {
        range.Tap("Fire Mode");
        seen.push_back(ModeOf(*range.gun));
    }
    EXPECT_EQ(seen, c.modes);
    // Each switch clicks (a weapon without a choice only ends its burst).
    EXPECT_EQ(range.Count("click"), c.selectable ? static_cast<int>(c.modes.size()) : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, FireModeCycle,
    ::testing::Values(CycleCase{"AutomaticAndSemi", true, false, false, false, {"semi", "auto", "semi"}},
                      CycleCase{"WithBurst", true, true, false, true, {"auto", "semi", "burst", "auto"}},
                      CycleCase{"NotSelectable", false, false, false, false, {"auto", "auto"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FireModes, HeldModeButtonSwitchesOnce) {
    GunRange range;
    range.gun->fireModeSelectable = true;
    range.Raise();
    range.Hold("Fire Mode");
    range.Run(0.5f);
    EXPECT_TRUE(range.gun->semiAuto);
    EXPECT_EQ(range.Count("click"), 1);
}

class EmptyGun : public game::test::GameTest {};

// An empty semi-automatic gun clicks once per press, never more, and never shoots.
TEST_F(EmptyGun, ClicksOncePerPress) {
    GunRange range;
    range.gun->semiAuto = true;
    range.gun->bulletsLeft = 0;
    range.gun->ammo = 0;
    range.Raise();
    range.Hold("Fire");
    range.Run(0.5f);
    range.Hold("Fire", false);
    range.Run(0.1f);
    range.Tap("Fire");
    range.Tap("Fire");
    EXPECT_EQ(range.Count("click"), 3);
    EXPECT_EQ(range.Count("shot"), 0);
}

TEST_F(EmptyGun, AThrownWeaponWithNothingLeftDoesNotFire) {
    GunRange range;
    range.gun->doReload = false;
    range.gun->nonReloadWeapon = true;
    range.gun->ammo = 0;
    range.Raise();
    range.Hold("Fire");
    range.Run(0.5f);
    EXPECT_EQ(range.Count("shot"), 0);
}

class Gate : public game::test::GameTest {};

TEST_F(Gate, NoShotBeforeTheReadyTimeOrWhileTheCameraTurns) {
    GunRange range;
    range.gun->readyTime = 0.6f;
    range.Raise();
    // Without an inventory switching it in, a raise sets no ready delay: the gun fires.
    range.Hold("Fire");
    range.Frames(1);
    EXPECT_EQ(range.Count("shot"), 1);
    range.Hold("Fire", false);
    range.Run(0.3f);
    range.camera->GetComponent<player::CameraControl>()->rotating = true;
    range.Hold("Fire");
    range.Run(0.5f);
    EXPECT_EQ(range.Count("shot"), 1);
}

TEST_F(Gate, SlowMotionAlsoSpacesShotsInGameTime) {
    GunRange range;
    range.gun->fireRate = 0.1f;
    range.Raise();
    range.world.time().timeScale = 0.5f;
    range.Hold("Fire");
    range.Run(2.0f);  // real seconds: one game second
    const int shots = range.Count("shot");
    // A shot every 0.1 s of game time at most: about ten, where full speed would give twenty.
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 11);
}

class Pellets : public game::test::GameTest {};

// Every pellet that reaches a body part is one damage call (one hit marker) and counts on
// "Flesh"; the shot still shows a single blood effect.
TEST_F(Pellets, EveryPelletOnFleshIsOneHit) {
    GunRange range;
    range.gun->projectileCount = 8;
    range.gun->shotSpread = 0.01f;
    range.gun->semiAuto = true;
    range.Target("Dummy", 5.0f);
    range.Raise();
    range.Tap("Fire");
    EXPECT_EQ(range.Count("shot"), 1);
    EXPECT_EQ(range.gun->hitCount, 8);
    EXPECT_EQ(range.Count("hit marker"), 8);
}

TEST_F(Pellets, WithoutSpreadEveryPelletFollowsTheGunsForward) {
    GunRange range;
    range.gun->shotSpread = 0.0f;
    range.Raise();
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 d = range.gun->SprayDirection();
        EXPECT_NEAR(d.x, 0.0f, 1e-6f);
        EXPECT_NEAR(d.y, 0.0f, 1e-6f);
        EXPECT_NEAR(d.z, 1.0f, 1e-6f);
    }
}

TEST_F(Pellets, SpreadStaysInsideItsSquare) {
    GunRange range;
    range.gun->shotSpread = 0.1f;
    range.Raise();
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 d = range.gun->SprayDirection();
        EXPECT_LE(std::abs(d.x), 0.1f + 1e-6f);
        EXPECT_LE(std::abs(d.y), 0.1f + 1e-6f);
    }
    range.player->zoomed = true;  // through the sights a third of it
    range.gun->SprayDirection();
    EXPECT_NEAR(range.gun->shotSpreadAmt, 0.1f / 3.0f, 1e-6f);
}

class Hits : public game::test::GameTest {};

// A shot into water goes on below the surface (a second cast without the water layer) and
// damages the body part behind it.
TEST_F(Hits, AShotThroughWaterHitsWhatLiesBehindIt) {
    GunRange range;
    engine::GameObject& water = range.Box("Water", engine::Vec3(0.0f, 0.9f, 3.0f), engine::Vec3(4.0f, 4.0f, 0.5f),
                                          layers::kWater);
    water.SetTag("Water");
    water.GetComponent<engine::BoxCollider>()->isTrigger = true;
    range.Target("Behind", 6.0f);
    range.gun->semiAuto = true;
    range.Raise();
    range.Tap("Fire");
    EXPECT_EQ(range.Count("hit marker"), 1);
    // The second hit is not a first flesh hit of the shot: it shows no effect and counts none.
    EXPECT_EQ(range.gun->hitCount, 0);
}

TEST_F(Hits, AWallInFrontSparesTheTarget) {
    GunRange range;
    range.Box("Wall", engine::Vec3(0.0f, 0.9f, 3.0f), engine::Vec3(4.0f, 4.0f, 0.5f), layers::kWorld);
    range.Target("Behind", 6.0f);
    range.gun->semiAuto = true;
    range.Raise();
    range.Tap("Fire");
    EXPECT_EQ(range.Count("hit marker"), 0);
}

TEST_F(Hits, ABodyThatUsesGravityIsPushedAlongTheShot) {
    GunRange range;
    range.Box("Floor", engine::Vec3(0.0f, -0.5f, 0.0f), engine::Vec3(50.0f, 1.0f, 50.0f), layers::kWorld);
    engine::GameObject& crate = range.Box("Crate", engine::Vec3(0.0f, 0.5f, 4.0f), engine::Vec3(1.0f), layers::kWorld);
    auto& body = crate.AddComponent<engine::Rigidbody>();
    range.physics.SyncTransforms();
    range.gun->semiAuto = true;
    range.Raise();
    const float zBefore = crate.transform().position().z;
    range.Tap("Fire");
    range.Frames(3);
    EXPECT_GT(body.velocity().z, 0.0f);
    EXPECT_GT(crate.transform().position().z, zBefore);
}

TEST_F(Hits, AShotOutOfRangeDoesNothing) {
    GunRange range;
    range.gun->range = 3.0f;
    range.Target("Far", 10.0f);
    range.gun->semiAuto = true;
    range.Raise();
    range.Tap("Fire");
    EXPECT_EQ(range.Count("shot"), 1);
    EXPECT_EQ(range.Count("hit marker"), 0);
}

// Until the level's effects give surfaces their impacts, each hit leaves a spark where it landed
// (the newest ones only), so that a player sees where the shot went.
TEST_F(Hits, AHitLeavesASparkWhereItLanded) {
    GunRange range;
    range.Box("Wall", engine::Vec3(0.0f, 0.9f, 5.0f), engine::Vec3(6.0f, 6.0f, 1.0f), layers::kWorld);
    range.gun->fireRate = 0.1f;
    range.Raise();
    range.Tap("Fire");
    const engine::GameObject* sparks = range.world.Find("ShotSparks");
    ASSERT_NE(sparks, nullptr);
    ASSERT_EQ(sparks->transform().childCount(), 1);
    const engine::Vec3 at = sparks->transform().GetChild(0)->position();
    EXPECT_NEAR(at.z, 4.5f, 0.05f) << "on the wall's face";
    EXPECT_NEAR(at.y, 0.9f, 0.05f);
    range.Hold("Fire");
    range.Run(3.0f);
    EXPECT_GT(range.Count("shot"), 20);
    EXPECT_EQ(sparks->transform().childCount(), 16) << "the oldest sparks move on to new hits";
}

// The kick turns the camera up before the shot's pellets leave, so even the first shot of a gun
// with a kick lands above where the camera aimed, and the second higher still.
TEST_F(Hits, TheKickTurnsTheViewBeforeThePelletsLeave) {
    GunRange range;
    range.Box("Wall", engine::Vec3(0.0f, 0.9f, 5.0f), engine::Vec3(6.0f, 6.0f, 1.0f), layers::kWorld);
    range.gun->kickUp = 7.0f;
    range.gun->semiAuto = true;
    range.Raise();
    range.Tap("Fire");
    range.Run(0.2f);
    range.Tap("Fire");
    const engine::GameObject* sparks = range.world.Find("ShotSparks");
    ASSERT_NE(sparks, nullptr);
    ASSERT_EQ(sparks->transform().childCount(), 2);
    const float first = sparks->transform().GetChild(0)->position().y;
    const float second = sparks->transform().GetChild(1)->position().y;
    EXPECT_GT(first, 0.9f + 0.05f) << "above the aim";
    EXPECT_GT(second, first);
}

}  // namespace
}  // namespace weapons::test
