// Leaning on real colliders: the lean inputs move the view sideways and roll it, the lean object
// goes with the head, a wall beside the head stops the lean, the states that rule leaning out, and
// damage to the lean collider reaching the player.
#include <cmath>
#include <string>

#include "WalkerFixture.h"
#include "game/player/LeanColliderDamage.h"

namespace player::test {
namespace {

/// The camera's sideways offset from the body, metres (positive to the right).
float CameraSideways(const WalkerLevel& level) { return level.camera->transform().localPosition().x; }

/// How far the view's up axis leans to the body's right (the sine of the roll, positive when the
/// view rolls to the right).
float RollRight(const WalkerLevel& level) {
    const engine::Vec3 up = level.camera->transform().rotation() * engine::kUp;
    return engine::math::Dot(up, level.body->transform().rotation() * engine::kRight);
}

TEST(WalkerLean, TheLeanInputsMoveAndRollTheViewAndTheLeanObjectFollowsTheHead) {
    struct Case {
        const char* button;
        float side;  // -1 left, 1 right
    };
    const Case cases[] = {{"Lean Right", 1.0f}, {"Lean Left", -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        level.Run(0.6f);
        level.Hold(c.button);
        level.Run(0.1f);
        EXPECT_GT(walker.leanAmt * c.side, 0.0f) << "the lean starts";
        EXPECT_LT(walker.leanAmt * c.side, 1.0f) << "and takes a moment";
        level.Run(0.5f);
        EXPECT_FLOAT_EQ(walker.leanAmt, c.side);
        EXPECT_NEAR(CameraSideways(level), c.side * walker.leanDistance, 1e-4f);
        EXPECT_GT(RollRight(level) * c.side, 0.1f) << "the view rolls with the lean";
        EXPECT_LT(engine::math::Distance(level.lean->transform().position(), level.camera->transform().position()),
                  1e-4f);
        // The view look's yaw is still what the body follows.
        EXPECT_NEAR(engine::math::EulerAngles(level.body->transform().rotation()).y, 0.0f, 0.01f);

        level.Hold(c.button, false);
        level.Run(0.6f);
        EXPECT_EQ(walker.leanAmt, 0.0f);
        EXPECT_NEAR(CameraSideways(level), 0.0f, 1e-4f);
        EXPECT_NEAR(RollRight(level), 0.0f, 1e-4f);
    }
}

TEST(WalkerLean, TheRollComesOnTopOfTheViewLookWithoutBendingItsAim) {
    WalkerLevel level;
    level.withViewLook = true;
    level.Floor();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Lean Right");
    level.keys.SetAxis("Mouse X", 2.0f);
    level.keys.SetAxis("Mouse Y", 1.0f);
    level.Run(0.2f);
    level.keys.SetAxis("Mouse X", 0.0f);
    level.keys.SetAxis("Mouse Y", 0.0f);
    level.Run(1.0f);  // the smoothing settles on the target
    ASSERT_FLOAT_EQ(walker.leanAmt, 1.0f);
    const engine::Vec3 e = engine::math::EulerAngles(level.camera->transform().rotation());
    EXPECT_NEAR(engine::math::DeltaAngle(0.0f, e.y), level.look->rotationX, 0.01f);
    EXPECT_NEAR(-engine::math::DeltaAngle(0.0f, e.x), level.look->rotationY, 0.01f);
    EXPECT_NEAR(engine::math::DeltaAngle(0.0f, e.z), -10.0f, 0.01f) << "a full lean rolls 10 degrees";
    EXPECT_NEAR(engine::math::EulerAngles(level.body->transform().rotation()).y, e.y, 0.01f);
}

TEST(WalkerLean, AWallBesideTheHeadStopsTheLean) {
    WalkerLevel level;
    level.Floor();
    // A wall whose face is 0.7 to the right of the body's centre: the body fits, a full lean
    // (0.75 and the head's 0.2) does not.
    level.Box("Wall", 4.0f, engine::Vec3(1.0f, 4.0f, 6.0f), engine::Vec3(1.2f, 0.0f, 0.0f));
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Lean Right");
    level.Run(1.0f);
    EXPECT_GT(walker.leanAmt, 0.3f);
    EXPECT_LT(walker.leanAmt, 1.0f);
    EXPECT_LE(CameraSideways(level), 0.7f - 0.2f + 0.01f) << "the head stops at the wall";
    EXPECT_GT(CameraSideways(level), 0.7f - 0.2f - 0.05f);
    // The other way is open.
    level.Hold("Lean Right", false);
    level.Hold("Lean Left");
    level.Run(1.0f);
    EXPECT_FLOAT_EQ(walker.leanAmt, -1.0f);
}

TEST(WalkerLean, NoLeaningWhenSwitchedOffSprintingClimbingOrProne) {
    struct Case {
        const char* label;
        void (*arrange)(WalkerLevel&);
    };
    const Case cases[] = {
        {"switched off", [](WalkerLevel& level) { level.walker->allowLeaning = false; }},
        {"sprinting",
         [](WalkerLevel& level) {
             level.Hold("Forward");
             level.Hold("Sprint");
             level.Run(0.5f);
             ASSERT_TRUE(level.walker->canRun);
         }},
        {"climbing",
         [](WalkerLevel& level) {
             engine::BoxCollider& ladder =
                 level.Box("Ladder", 6.0f, engine::Vec3(2.0f, 6.0f, 2.0f), engine::Vec3(0.0f, 0.0f, 0.0f));
             ladder.isTrigger = true;
             ladder.gameObject().SetTag("Ladder");
             level.physics.SyncTransforms();
             level.Run(0.1f);
             ASSERT_TRUE(level.walker->climbing);
         }},
        {"prone",
         [](WalkerLevel& level) {
             level.Tap("Prone");
             level.Run(0.5f);
             ASSERT_TRUE(level.walker->prone);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        level.Run(0.6f);
        c.arrange(level);
        level.Hold("Lean Right");
        level.Run(0.5f);
        EXPECT_EQ(walker.leanAmt, 0.0f);
        EXPECT_NEAR(CameraSideways(level), 0.0f, 1e-4f);
        EXPECT_NEAR(RollRight(level), 0.0f, 1e-4f);
    }
}

TEST(WalkerLean, StartingToSprintEndsALean) {
    WalkerLevel level;
    level.Floor();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Lean Left");
    level.Run(0.5f);
    ASSERT_FLOAT_EQ(walker.leanAmt, -1.0f);
    level.Hold("Forward");
    level.Hold("Sprint");
    level.Run(0.6f);
    EXPECT_EQ(walker.leanAmt, 0.0f);
    EXPECT_NEAR(CameraSideways(level), 0.0f, 1e-4f);
}

TEST(WalkerLean, OnlyTheBodyGetsOnALadderOrIntoWaterNotTheLeaningHead) {
    WalkerLevel level;
    level.Floor();
    // A ladder beside the body that only a leaning head reaches.
    engine::BoxCollider& ladder =
        level.Box("Ladder", 6.0f, engine::Vec3(1.0f, 6.0f, 2.0f), engine::Vec3(1.2f, 0.0f, 0.0f));
    ladder.isTrigger = true;
    ladder.gameObject().SetTag("Ladder");
    // Deep water around the body that the head leaves when leaning left.
    engine::BoxCollider& water =
        level.Box("Water", 2.5f, engine::Vec3(1.95f, 3.0f, 4.0f), engine::Vec3(-0.525f, 0.0f, 0.0f));
    water.isTrigger = true;
    water.gameObject().SetTag("Water");
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    ASSERT_TRUE(walker.inWater);
    ASSERT_TRUE(walker.swimming);
    for (const char* button : {"Lean Right", "Lean Left"}) {
        SCOPED_TRACE(button);
        level.Hold(button);
        level.Run(0.6f);
        EXPECT_GT(std::abs(walker.leanAmt), 0.9f) << "a trigger does not stop the lean";
        EXPECT_FALSE(walker.climbing);
        EXPECT_TRUE(walker.inWater);
        level.Hold(button, false);
        level.Run(0.6f);
        EXPECT_FALSE(walker.climbing);
        EXPECT_TRUE(walker.inWater);
        EXPECT_TRUE(walker.swimming);
    }
}

TEST(WalkerLean, DamageToTheLeanColliderReachesThePlayer) {
    WalkerLevel level;
    level.Floor();
    level.Spawn();
    auto& head = level.lean->AddComponent<LeanColliderDamage>();
    level.Run(0.1f);
    EXPECT_EQ(head.FPSPlayerComponent.get(), level.player) << "found in the parents";
    head.ApplyDamage(20.0f);
    EXPECT_FLOAT_EQ(level.player->hitPoints, 90.0f) << "as a hit on the body: half of it in survival";
}

}  // namespace
}  // namespace player::test
