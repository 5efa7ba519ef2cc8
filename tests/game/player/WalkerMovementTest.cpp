// Walking on real colliders: the speed each direction settles at, the body following the view in
// the same frame, sprinting on limited stamina and its refill, the sprint press rules and what
// cancels a sprint, one-frame presses on frames without a physics step, a wall ahead, and broken
// input values.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "WalkerFixture.h"

namespace player::test {
namespace {

constexpr float kStep = WalkerLevel::kStep;

TEST(WalkerMovement, EachDirectionSettlesAtItsShareOfTheWalkingSpeed) {
    struct Case {
        const char* label;
        const char* button;
        float speed;             // metres per second once the factors have settled
        engine::Vec3 direction;  // the body faces +z
    };
    const Case cases[] = {
        {"forward at walkSpeed", "Forward", 4.0f, engine::Vec3(0.0f, 0.0f, 1.0f)},
        {"backwards at 0.6 x walkSpeed", "Back", 2.4f, engine::Vec3(0.0f, 0.0f, -1.0f)},
        {"sideways at 0.8 x walkSpeed", "Right", 3.2f, engine::Vec3(1.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        level.Spawn();
        level.Run(0.6f);
        level.Hold(c.button);
        // The input smooths in and the direction's factor moves at 1 per second: about 0.4 s.
        level.Run(0.5f);
        EXPECT_NEAR(level.GroundSpeed(), c.speed, 0.05f);
        level.Run(0.5f);
        EXPECT_NEAR(level.GroundSpeed(), c.speed, 0.03f);
        const engine::Vec3 v = level.body->velocity();
        EXPECT_GT(engine::math::Dot(engine::math::Normalized(engine::Vec3(v.x, 0.0f, v.z)), c.direction), 0.999f);
        EXPECT_TRUE(level.walker->moving);
        EXPECT_TRUE(level.walker->grounded);
    }
}

TEST(WalkerMovement, TheBodyTurnsWithTheViewAndWalksWhereItLooks) {
    WalkerLevel level;
    level.Floor();
    level.Spawn();
    level.camera->transform().SetRotation(engine::math::Euler(10.0f, 90.0f, 0.0f));
    level.Hold("Forward");
    level.Run(1.0f);
    EXPECT_NEAR(engine::math::EulerAngles(level.body->transform().rotation()).y, 90.0f, 0.01f);
    EXPECT_NEAR(engine::math::EulerAngles(level.body->transform().rotation()).x, 0.0f, 0.01f);
    // Turning the body leaves the view where the view look put it.
    EXPECT_LT(engine::math::Angle(level.camera->transform().rotation(), engine::math::Euler(10.0f, 90.0f, 0.0f)),
              0.01f);
    EXPECT_NEAR(level.body->velocity().x, 4.0f, 0.05f);
    EXPECT_NEAR(level.body->velocity().z, 0.0f, 0.01f);
}

TEST(WalkerMovement, TheBodyTakesTheViewsTurnInTheSameFrameAndWalksThatWay) {
    WalkerLevel level;
    level.withViewLook = true;
    level.Floor();
    level.Spawn();
    level.Run(0.6f);
    level.Hold("Forward");
    level.Run(1.0f);
    ASSERT_NEAR(level.body->velocity().z, 4.0f, 0.05f);
    // A quarter turn in one frame (the view snaps: the player was just moved).
    level.look->playerMovedTime = level.Now();
    level.keys.SetAxis("Mouse X", 90.0f / level.look->sensitivityAmt);
    level.Run(kStep);
    level.keys.SetAxis("Mouse X", 0.0f);
    EXPECT_NEAR(engine::math::EulerAngles(level.camera->transform().rotation()).y, 90.0f, 0.01f);
    EXPECT_NEAR(engine::math::EulerAngles(level.body->transform().rotation()).y, 90.0f, 0.01f)
        << "the body has turned in the frame the view turned";
    // The next physics step already walks the new way.
    level.Run(kStep);
    EXPECT_NEAR(level.body->velocity().x, 4.0f, 0.05f);
    EXPECT_NEAR(level.body->velocity().z, 0.0f, 0.05f);
}

TEST(WalkerMovement, BrokenLookAndMoveValuesNeitherFreezeTheViewNorTheBody) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    WalkerLevel level;
    level.withViewLook = true;
    level.Floor();
    level.Spawn();
    level.Run(0.6f);
    for (const char* axis : {"Mouse X", "Mouse Y", "Joystick Look X", "Joystick Move X", "Joystick Move Y"}) {
        level.keys.SetAxis(axis, kNaN);
    }
    level.Run(0.2f);
    for (const char* axis : {"Mouse X", "Mouse Y", "Joystick Look X", "Joystick Move X", "Joystick Move Y"}) {
        level.keys.SetAxis(axis, 0.0f);
    }
    EXPECT_TRUE(std::isfinite(level.look->rotationX));
    EXPECT_TRUE(std::isfinite(level.walker->inputXSmoothed));
    EXPECT_TRUE(std::isfinite(level.walker->inputYSmoothed));
    // Turning and walking still work.
    level.keys.SetAxis("Mouse X", 10.0f);
    level.Run(0.2f);
    level.keys.SetAxis("Mouse X", 0.0f);
    level.Run(0.5f);
    const float yaw = engine::math::EulerAngles(level.body->transform().rotation()).y;
    EXPECT_NEAR(yaw, engine::math::EulerAngles(level.camera->transform().rotation()).y, 0.01f);
    EXPECT_GT(yaw, 5.0f);
    level.Hold("Forward");
    level.Run(1.0f);
    EXPECT_NEAR(level.GroundSpeed(), 4.0f, 0.05f);
    EXPECT_TRUE(std::isfinite(level.body->transform().position().x));
}

TEST(WalkerMovement, SprintStopsWhenFiveSecondsOfStaminaAreSpentAndRefills) {
    struct Case {
        const char* label;
        bool regenWait;
        float afterOneSecond;  // stamina 1 s after the sprint stopped
    };
    const Case cases[] = {
        {"with the wait: nothing for 3 s, then full at once", true, 0.0f},
        {"without the wait: 1 per second", false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.SoundPool();
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        walker.sprintRegenWait = c.regenWait;
        walker.breathClip = WalkerLevel::Clip("breath");
        level.Run(0.6f);
        level.Hold("Forward");
        level.Hold("Sprint");
        ASSERT_TRUE(level.RunUntil([&] { return walker.canRun; }, 1.0f));
        const float started = level.Now();
        float fastest = 0.0f;
        ASSERT_TRUE(level.RunUntil([&] {
            fastest = std::max(fastest, level.GroundSpeed());
            return !walker.canRun;
        }, 6.0f));
        const float stopped = level.Now();
        EXPECT_NEAR(fastest, 9.0f, 0.05f) << "sprintSpeed";
        EXPECT_NEAR(stopped - started, 5.0f, 2.5f * kStep);
        EXPECT_TRUE(walker.staminaDepleted);
        EXPECT_FALSE(walker.sprintActive);
        EXPECT_EQ(level.StartedClips(), std::vector<std::string>{"breath"});
        // The run slows to walking, though both inputs stay held.
        level.Run(0.5f);
        EXPECT_NEAR(level.GroundSpeed(), 4.0f, 0.05f);
        EXPECT_FALSE(walker.sprintActive);

        level.Run(1.0f - 0.5f);
        EXPECT_NEAR(std::max(walker.staminaForSprintAmt, 0.0f), c.afterOneSecond, 0.06f);
        level.Run(stopped + 2.9f - level.Now());
        if (c.regenWait) {
            EXPECT_LE(walker.staminaForSprintAmt, 0.0f) << "a depleted stamina waits sprintRegenTime";
            level.Run(0.2f);
        }
        level.Run(2.5f);
        EXPECT_FLOAT_EQ(walker.staminaForSprintAmt, 5.0f);
        EXPECT_FALSE(walker.staminaDepleted);
    }
}

TEST(WalkerMovement, ALongSprintPressSprintsWhileHeldAndATapKeepsSprinting) {
    struct Case {
        const char* label;
        float held;       // seconds the sprint input is held
        bool tapAgain;    // a second short press after the release
        bool sprinting;   // sprintActive 0.5 s later
    };
    const Case cases[] = {
        {"held for 1 s, then released: stops", 1.0f, false, false},
        {"tapped for 0.2 s: keeps sprinting", 0.2f, false, true},
        {"tapped, then tapped again: stops", 0.2f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        level.Run(0.6f);
        level.Hold("Forward");
        level.Run(0.2f);
        level.Hold("Sprint");
        level.Run(c.held);
        EXPECT_TRUE(walker.sprintActive);
        level.Hold("Sprint", false);
        level.Run(0.2f);
        if (c.tapAgain) {
            level.Hold("Sprint");
            level.Run(0.1f);
            level.Hold("Sprint", false);
        }
        level.Run(0.5f);
        EXPECT_EQ(walker.sprintActive, c.sprinting);
        EXPECT_EQ(walker.canRun, c.sprinting);
        EXPECT_NEAR(level.GroundSpeed(), c.sprinting ? 9.0f : 4.0f, 0.25f);
    }
}

TEST(WalkerMovement, OneFramePressesAt60HzAreNeverLost) {
    // At 60 frames per second against 50 physics steps, one frame in six has no step; a press
    // held for a single frame must reach the walker on every phase of that cycle.
    constexpr float kFrame = 1.0f / 60.0f;
    struct Case {
        const char* label;
        const char* button;
        bool walking;  // forward is held (a sprint tap needs it)
    };
    const Case cases[] = {{"a sprint tap keeps sprinting", "Sprint", true}, {"a jump tap jumps", "Jump", false}};
    for (const Case& c : cases) {
        for (int phase = 0; phase < 6; ++phase) {
            SCOPED_TRACE(testing::Message() << c.label << ", frame phase " << phase);
            WalkerLevel level;
            level.Floor();
            FPSRigidBodyWalker& walker = level.Spawn();
            level.Run(0.6f);
            if (c.walking) {
                level.Hold("Forward");
                level.Run(0.3f);
            }
            level.Frames(phase, kFrame);
            level.Hold(c.button);
            level.Frames(1, kFrame);
            level.Hold(c.button, false);
            float highest = 0.0f;
            for (int i = 0; i < 20; ++i) {
                level.Frames(1, kFrame);
                highest = std::max(highest, level.body->transform().position().y);
            }
            if (c.walking) {
                EXPECT_TRUE(walker.sprintActive);
                EXPECT_TRUE(walker.canRun);
            } else {
                EXPECT_GT(highest, 2.0f);
            }
        }
    }
}

TEST(WalkerMovement, FiringCrouchingOrLettingGoOfForwardEndsTheSprint) {
    struct Case {
        const char* label;
        const char* hold;     // held during the sprint
        const char* release;  // let go during the sprint
        bool cancelled;       // cancelSprint was raised
    };
    const Case cases[] = {
        {"fire", "Fire", nullptr, true},
        {"forward let go", nullptr, "Forward", true},
        {"walking backwards", "Back", "Forward", true},
        {"crouch", "Crouch", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        level.Run(0.6f);
        level.Hold("Forward");
        level.Hold("Sprint");
        level.Run(0.5f);
        ASSERT_TRUE(walker.canRun);
        if (c.hold != nullptr) level.Hold(c.hold);
        if (c.release != nullptr) level.Hold(c.release, false);
        bool raised = false;
        level.RunUntil([&] {
            raised = raised || walker.cancelSprint;
            return false;
        }, 0.1f);
        EXPECT_FALSE(walker.sprintActive);
        EXPECT_FALSE(walker.canRun);
        EXPECT_EQ(raised, c.cancelled);
        // The sprint input is still held: it takes a new press to sprint again.
        if (c.hold != nullptr) level.Hold(c.hold, false);
        level.Hold("Forward");
        level.Hold("Back", false);
        level.Run(0.3f);
        if (c.hold != nullptr && std::string(c.hold) == "Crouch") {
            EXPECT_TRUE(walker.crouched);
        }
        EXPECT_FALSE(walker.sprintActive);
    }
}

TEST(WalkerMovement, AWallAheadDropsTheForwardInputBeforeTheBodyReachesIt) {
    WalkerLevel level;
    level.Floor();
    // A wall whose near face is at z = 3, and a ramp beside the path that must not count.
    level.Box("Wall", 3.0f, engine::Vec3(10.0f, 3.0f, 1.0f), engine::Vec3(0.0f, 0.0f, 3.5f));
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Forward");
    level.Run(2.0f);
    const float z = level.body->transform().position().z;
    EXPECT_LT(z, 3.0f - 0.4f + 0.005f);
    EXPECT_GT(z, 3.0f - 0.4f - 0.15f) << "stops within a hand's breadth of the wall";
    EXPECT_EQ(walker.inputY, 0.0f);
    EXPECT_FALSE(walker.moving);
    EXPECT_NEAR(level.GroundSpeed(), 0.0f, 0.01f);
    // Backwards still goes.
    level.Hold("Forward", false);
    level.Hold("Back");
    level.Run(0.5f);
    EXPECT_EQ(walker.inputY, -1.0f);
    EXPECT_LT(level.body->transform().position().z, z - 0.5f);
}

TEST(WalkerMovement, ARampIsWalkedUpNotTreatedAsAWall) {
    WalkerLevel level;
    level.Floor();
    // A 20 degree ramp rising from the floor at z = 4 to 1.7 above it at z = 8.7.
    engine::BoxCollider& ramp = level.Box("Ramp", 0.0f, engine::Vec3(4.0f, 0.2f, 10.0f), engine::Vec3(0.0f, 0.0f, 4.0f));
    ramp.transform().SetRotation(engine::math::Euler(-20.0f, 0.0f, 0.0f));
    ramp.material.dynamicFriction = ramp.material.staticFriction = 0.0f;
    level.physics.SyncTransforms();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Forward");
    level.Run(2.0f);
    EXPECT_EQ(walker.inputY, 1.0f);
    EXPECT_FALSE(walker.rayTooSteep);
    EXPECT_GT(level.body->transform().position().y, 2.0f) << "the body climbed the ramp";
}

}  // namespace
}  // namespace player::test
