// Falls, landings and jumps on real colliders: fall damage by height, one landing per jump or
// drop with the feet kept on the floor, the guard against repeated hops, the jump's height, and
// the jump and landing sounds through the pool.
#include <algorithm>
#include <string>
#include <vector>

#include "WalkerFixture.h"

namespace player::test {
namespace {

constexpr float kStep = WalkerLevel::kStep;

TEST(WalkerFall, AFallHurtsTwoPointsPerUnitOnlyPastTheThreshold) {
    struct Case {
        float height;  // the feet start this far above the floor, at rest
        float health;  // the player loses half of the 2 points per unit sent (survival)
    };
    const Case cases[] = {
        {8.0f, 92.0f},   // 16 sent
        {6.0f, 94.0f},   // 12 sent
        {5.0f, 100.0f},  // below fallDamageThreshold 5.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fall of " << c.height);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn(engine::Vec3(0.0f, c.height, 0.0f));
        float deepest = 0.0f;
        ASSERT_TRUE(level.RunUntil([&] {
            deepest = std::max(deepest, walker.fallingDistance);
            return walker.grounded;
        }, 2.0f));
        EXPECT_GT(deepest, c.height - 0.5f) << "fallingDistance grows during the fall";
        EXPECT_FALSE(walker.falling);
        EXPECT_EQ(walker.landStartTime, level.Now());
        level.Run(0.5f);
        EXPECT_NEAR(level.player->hitPoints, c.health, 0.05f);
        EXPECT_NEAR(level.body->transform().position().y, 1.0f, 0.01f) << "at rest on the floor";
    }
}

TEST(WalkerFall, OutsideSurvivalTheSameFallCostsNothing) {
    WalkerLevel level;
    engine::Prefs::SetInt(progress::keys::SurvivalMode, 0);
    level.Floor();
    level.Spawn(engine::Vec3(0.0f, 8.0f, 0.0f));
    level.Run(1.5f);
    EXPECT_EQ(level.player->hitPoints, 100.0f);
}

/// Jumps from the floor (the button tapped for one frame) and runs until the jump has landed;
/// the landing's time.
float JumpAndLand(WalkerLevel& level) {
    const FPSRigidBodyWalker& walker = *level.walker;
    level.Tap("Jump");
    EXPECT_TRUE(walker.jumping);
    const float jumped = level.Now();
    EXPECT_TRUE(level.RunUntil([&] { return walker.grounded && walker.landStartTime > jumped; }, 2.0f));
    return walker.landStartTime;
}

TEST(WalkerJump, AJumpSoonAfterLandingIsRefused) {
    struct Case {
        const char* label;
        bool fromJump;  // the landing ends a jump (else a short drop from spawning in the air)
        float delay;    // seconds from the landing to the press; the button was up in between
        bool jumps;
    };
    const Case cases[] = {
        {"after a drop, 0.2 s", false, 0.2f, false},
        {"after a drop, 0.4 s", false, 0.4f, true},
        {"after a jump, 0.2 s", true, 0.2f, false},
        {"after a jump, 0.4 s", true, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn(engine::Vec3(0.0f, c.fromJump ? 0.0f : 0.5f, 0.0f));
        float landed = 0.0f;
        if (c.fromJump) {
            level.Run(0.6f);
            landed = JumpAndLand(level);
        } else {
            ASSERT_TRUE(level.RunUntil([&] { return walker.grounded; }, 1.0f));
            landed = walker.landStartTime;
        }
        // The press is seen by the frame that ends `delay` after the landing.
        level.Run(c.delay - kStep - (level.Now() - landed));
        level.Tap("Jump");
        EXPECT_NEAR(level.Now() - landed, c.delay, 1e-3f);
        EXPECT_EQ(walker.landStartTime, landed) << "one landing only";
        EXPECT_EQ(walker.jumping, c.jumps);
        EXPECT_EQ(level.body->velocity().y > 8.0f, c.jumps);
        level.Run(0.3f);
        EXPECT_EQ(level.body->transform().position().y > 1.5f, c.jumps);
    }
}

TEST(WalkerJump, ALandingStaysOnTheGroundWithoutSinkingIntoIt) {
    struct Case {
        const char* label;
        float drop;  // the feet start this far above the floor (0: a jump from the floor)
    };
    const Case cases[] = {{"a jump", 0.0f}, {"a drop of 3", 3.0f}, {"a drop of 8", 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn(engine::Vec3(0.0f, c.drop, 0.0f));
        float landed = 0.0f;
        if (c.drop == 0.0f) {
            level.Run(0.6f);
            landed = JumpAndLand(level);
        } else {
            ASSERT_TRUE(level.RunUntil([&] { return walker.grounded; }, 2.0f));
            landed = walker.landStartTime;
        }
        float lowest = level.body->transform().position().y;
        for (int frame = 0; frame < 50; ++frame) {
            level.Run(kStep);
            lowest = std::min(lowest, level.body->transform().position().y);
            ASSERT_TRUE(walker.grounded) << "frame " << frame << " after the landing";
        }
        EXPECT_EQ(walker.landStartTime, landed);
        EXPECT_FALSE(walker.falling);
        EXPECT_GT(lowest, 1.0f - 0.03f) << "the feet stay on the floor's surface";
        EXPECT_NEAR(level.body->transform().position().y, 1.0f, 0.01f);
    }
}

TEST(WalkerJump, AJumpRisesTwoUnitsAndPlaysItsSoundAndOneLandingSound) {
    WalkerLevel level;
    level.SoundPool();
    engine::BoxCollider& floor = level.Floor();
    floor.gameObject().SetTag("Wood");
    FPSRigidBodyWalker& walker = level.Spawn();
    walker.jumpClip = WalkerLevel::Clip("jump");
    level.footsteps->dirtLand = WalkerLevel::Clip("dirtLand");
    level.footsteps->woodLand = WalkerLevel::Clip("woodLand");
    level.Run(0.6f);
    level.Tap("Jump");
    EXPECT_TRUE(walker.jumping);
    float highest = 0.0f;
    ASSERT_TRUE(level.RunUntil([&] {
        highest = std::max(highest, level.body->transform().position().y);
        return walker.grounded && !walker.jumping;
    }, 2.0f));
    // sqrt(2 x jumpSpeed x g) upwards against twice the gravity: jumpSpeed / 2 units.
    EXPECT_NEAR(highest - 1.0f, 2.0f, 0.1f);
    level.Run(0.5f);
    EXPECT_EQ(level.StartedClips(), (std::vector<std::string>{"jump", "woodLand"}));
    // The sounds play at the camera, on pooled sound players that go back when they end.
    const auto* mixer = level.world.GetSubsystem<engine::AudioSystem>();
    ASSERT_EQ(mixer->started().size(), 2u);
    EXPECT_EQ(mixer->started()[0].sourcePath.rfind("Pool/", 0), 0u);
    level.Run(1.0f);
    for (engine::Transform* copy : level.world.Find("Pool")->transform().children()) {
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
}

TEST(WalkerJump, CrouchedAJumpPressStandsUpInstead) {
    WalkerLevel level;
    level.Floor();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Tap("Crouch");
    level.Run(0.5f);
    ASSERT_TRUE(walker.crouched);
    level.Tap("Jump");
    EXPECT_FALSE(walker.crouched);
    EXPECT_FALSE(walker.jumping);
    EXPECT_EQ(walker.landStartTime, level.Now());
    level.Run(0.2f);
    EXPECT_LT(level.body->velocity().y, 1.0f);
}

}  // namespace
}  // namespace player::test
