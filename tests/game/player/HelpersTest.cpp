// The small pure rules of the player side: angle clamping of the view, stick acceleration of
// the look input, the landing sound by ground tag, and the operations scenes and other
// components call by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Core.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

TEST(SmoothMouseLook, ClampAngleWrapsOnceAroundThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    const Case cases[] = {
        {370.0f, -360.0f, 360.0f, 10.0f},    // wraps with the sign of the angle
        {-370.0f, -360.0f, 360.0f, -10.0f},
        {100.0f, -85.0f, 85.0f, 85.0f},      // pitch stops at the limit
        {-100.0f, -85.0f, 85.0f, -85.0f},
        {445.0f, -85.0f, 85.0f, 85.0f},      // 85 after wrapping stays inside
        {30.0f, -85.0f, 85.0f, 30.0f},
        {40.0f, -80.0f, 75.0f, 40.0f},       // range shifted by pending pitch recoil
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

TEST(InputControl, AccelerateInputIsSquaredAndFrameRateScaled) {
    engine::World world;
    auto& input = world.CreateObject("Player").AddComponent<InputControl>();
    world.time().smoothDeltaTime = 1.0f / 60.0f;
    EXPECT_NEAR(input.AccelerateInput(0.5f), 0.25f, 1e-6f);   // half stick: quarter speed
    EXPECT_NEAR(input.AccelerateInput(-0.5f), -0.25f, 1e-6f);  // keeps the sign
    EXPECT_NEAR(input.AccelerateInput(1.0f), 1.0f, 1e-6f);
    world.time().smoothDeltaTime = 1.0f / 30.0f;  // half the frame rate: twice per frame
    EXPECT_NEAR(input.AccelerateInput(0.5f), 0.5f, 1e-6f);
    world.time().smoothDeltaTime = 0.0f;          // paused: no look
    EXPECT_EQ(input.AccelerateInput(1.0f), 0.0f);
}

TEST(Footsteps, LandingClipFollowsGroundTagWithDirtAsFallback) {
    engine::AudioClip water, dirt, wood, metal, stone;
    water.name = "land water";
    dirt.name = "land dirt";
    wood.name = "land wood";
    metal.name = "land metal";
    stone.name = "land stone";
    Footsteps steps;
    steps.waterLand = &water;
    steps.dirtLand = &dirt;
    steps.woodLand = &wood;
    steps.metalLand = &metal;
    steps.stoneLand = &stone;
    EXPECT_EQ(steps.LandingClip("Water"), &water);
    EXPECT_EQ(steps.LandingClip("Dirt"), &dirt);
    EXPECT_EQ(steps.LandingClip("Wood"), &wood);
    EXPECT_EQ(steps.LandingClip("Metal"), &metal);
    EXPECT_EQ(steps.LandingClip("Stone"), &stone);
    EXPECT_EQ(steps.LandingClip("Untagged"), &dirt);
    EXPECT_EQ(steps.LandingClip("Glass"), &dirt);
    EXPECT_EQ(steps.LandingClip("wood"), &dirt);  // tags match exactly
}

// Damage dispatch, scene buttons and the fade spawn reach these by name.
TEST(PlayerOperations, CalledByNameAreRegistered) {
    game::test::ExpectSignatures({
        {"FPSRigidBodyWalker", "CalculateFallingDamage", 1, false},
        {"LeanColliderDamage", "ApplyDamage", 1, false},
        {"LevelLoadFade", "DoFade", 0, true},
        {"HealthText", "ShowValue", 1, false},
        {"MainMenu", "ShowMenu", 0, false},
        {"MainMenu", "HideMenu", 0, false},
        {"MainMenu", "SetGameType", 1, false},
        {"MainMenu", "Restart", 0, false},
    });
}

}  // namespace
}  // namespace player
