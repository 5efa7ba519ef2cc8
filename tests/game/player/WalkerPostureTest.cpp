// Postures on real colliders: crouching and standing up under a low ceiling, lying prone and
// getting up, the capsule and camera heights that go with them, drowning in a water volume, and
// climbing ladders up and down.
#include <string>
#include <vector>

#include "WalkerFixture.h"

namespace player::test {
namespace {

// The capsule height expected while prone, also used for a dead player: 1.25 / 1.15 is about
// 1.087, a little below the crouched 1.25.
constexpr float kProneHeight = 1.25f / 1.15f;

/// A ceiling whose underside is `height` above the floor, over the player.
void Ceiling(WalkerLevel& level, float height) {
    // Box takes the height of its top, not of its centre: for 1.6 the top is at 2.1 and the box is
    // 0.5 thick, which leaves the underside at 1.6.
    level.Box("Ceiling", height + 0.5f, engine::Vec3(10.0f, 0.5f, 10.0f));
    // The next press comes straight after this call, so the physics has to know where the new box
    // is before then.
    level.physics.SyncTransforms();
}

TEST(WalkerPosture, CrouchingLowersTheCapsuleAndCameraAndSlowsTheWalk) {
    WalkerLevel level;
    level.Floor();
    engine::GameObject& low = level.world.CreateObject("CrouchIcon");
    engine::GameObject& high = level.world.CreateObject("StandIcon");
    FPSRigidBodyWalker& walker = level.Spawn();
    walker.crouchtrue = low;
    walker.crouchfalse = high;
    level.Run(0.6f);
    level.Tap("Crouch");
    // Crouched state and icons are checked right after the tap; the capsule and the camera get
    // another second to reach their new heights.
    EXPECT_TRUE(walker.crouched);
    EXPECT_TRUE(low.activeSelf());
    EXPECT_FALSE(high.activeSelf());
    level.Run(1.0f);
    EXPECT_FLOAT_EQ(level.capsule->height, 1.25f);
    // The body's position is the middle of the capsule, so a capsule 1.25 high standing on the
    // floor has it at 0.625. Shrinking about a fixed middle would leave the feet in the air.
    EXPECT_NEAR(level.body->transform().position().y, 0.625f, 0.01f) << "the feet stay on the floor";
    EXPECT_NEAR(level.camera->transform().localPosition().y, 0.45f, 0.01f);
    EXPECT_FLOAT_EQ(walker.midPos, walker.crouchingCamHeight);
    level.Hold("Forward");
    level.Run(1.0f);
    // The walk speed of 4 times the crouch factor of 0.55 gives 2.2.
    EXPECT_NEAR(level.GroundSpeed(), 4.0f * 0.55f, 0.05f);
}

TEST(WalkerPosture, PressingCrouchUnderALowCeilingKeepsThePlayerCrouched) {
    struct Case {
        const char* label;
        float ceiling;  // underside above the floor; 0 for none
        bool crouched;  // after the second press
        float height;   // capsule height 1 s later
    };
    // Standing needs 2.0 of headroom. An underside at 1.6 is too low for that but clears the
    // crouched 1.25, while 2.1 leaves 0.1 to spare.
    const Case cases[] = {
        {"open sky: stands up", 0.0f, false, 2.0f},
        {"ceiling at 1.6: stays crouched", 1.6f, true, 1.25f},
        {"ceiling at 2.1: room to stand", 2.1f, false, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WalkerLevel level;
        level.Floor();
        FPSRigidBodyWalker& walker = level.Spawn();
        level.Run(0.6f);
        level.Tap("Crouch");
        level.Run(1.0f);
        // The ceiling goes in only once the player is down: at 1.6 it would cut into a standing
        // capsule of 2.0.
        if (c.ceiling > 0.0f) Ceiling(level, c.ceiling);
        level.Tap("Crouch");
        EXPECT_EQ(walker.crouched, c.crouched);
        level.Run(1.0f);
        EXPECT_FLOAT_EQ(level.capsule->height, c.height);
        EXPECT_NEAR(level.body->transform().position().y, c.height * 0.5f, 0.01f);
    }
}

TEST(WalkerPosture, ProneFitsUnderAnythingAndGetsUpOnlyAsFarAsThereIsRoom) {
    WalkerLevel level;
    level.Floor();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(1.0f);
    // Both flags are true for a player who has been standing for a second; this is the state that
    // the later checks start from.
    EXPECT_TRUE(walker.proneRisen);
    EXPECT_TRUE(walker.crouchRisen);
    level.Tap("Prone");
    EXPECT_TRUE(walker.prone);
    EXPECT_FALSE(walker.proneRisen) << "a prone press clears the flag; it stays clear while prone";
    level.Run(1.0f);
    EXPECT_FLOAT_EQ(level.capsule->height, kProneHeight);
    EXPECT_NEAR(level.camera->transform().localPosition().y, walker.proneCamHeight, 0.01f);
    EXPECT_FALSE(walker.proneRisen);

    // At 1.6 the prone capsule (about 1.087) and the crouched one (1.25) fit, but the standing one
    // (2.0) does not. That is why the two presses below end differently.
    Ceiling(level, 1.6f);
    level.Tap("Prone");
    EXPECT_TRUE(walker.prone) << "no room to stand";
    level.Tap("Crouch");
    EXPECT_FALSE(walker.prone) << "room to crouch";
    EXPECT_TRUE(walker.crouched);
    level.Run(1.0f);
    EXPECT_FLOAT_EQ(level.capsule->height, 1.25f);
    EXPECT_FALSE(walker.proneRisen) << "crouched, the camera stays below 0.95 x standingCamHeight";
    // The ceiling must be gone before the next press asks for headroom, so a short run separates
    // its removal from the tap.
    level.world.Destroy(*level.world.Find("Ceiling"));
    level.Run(0.1f);
    level.Tap("Crouch");
    level.Run(1.0f);
    EXPECT_FALSE(walker.crouched);
    EXPECT_TRUE(walker.proneRisen);
}

TEST(WalkerPosture, ADeadPlayerLiesAtProneHeight) {
    WalkerLevel level;
    level.Floor();
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    // Health is set directly, without ApplyDamage or Die, so the walker has to notice the death
    // from the hit points alone.
    level.player->hitPoints = 0.0f;
    level.Run(0.5f);
    EXPECT_FLOAT_EQ(level.capsule->height, kProneHeight);
    EXPECT_FLOAT_EQ(walker.midPos, walker.proneCamHeight);
}

TEST(WalkerWater, HoldingBreathTooLongDrownsAndSurfacingGasps) {
    WalkerLevel level;
    level.SoundPool();
    // With its top at 10 and a size of 20 the water reaches from -10 to 10, well around the
    // player. It is a trigger, so the body can be inside it instead of being pushed out.
    engine::BoxCollider& water = level.Box("Water", 10.0f, engine::Vec3(20.0f, 20.0f, 20.0f));
    water.isTrigger = true;
    water.gameObject().SetTag("Water");
    FPSRigidBodyWalker& walker = level.Spawn(engine::Vec3(0.0f, 2.0f, 0.0f));
    walker.gaspClip = WalkerLevel::Clip("gasp");
    level.Run(0.1f);
    ASSERT_TRUE(walker.holdingBreath);
    EXPECT_TRUE(walker.inWater);
    EXPECT_TRUE(walker.swimming);
    EXPECT_TRUE(walker.grounded) << "swimming counts as standing";
    EXPECT_TRUE(walker.hideWeapon) << "lowerGunForSwim";
    // The times in the table count from the walker's own dive start, not from the start of the
    // test, because the player needs a moment to enter the water.
    const float dive = walker.diveStartTime;

    struct Check {
        float at;  // seconds after the dive
        bool drowning;
        float health;  // drownDamage 7 sent per tick: 3.5 lost
    };
    // Breath lasts 10 s, and the first loss comes about 5 s after that: 100 - 3.5 = 96.5. The
    // second falls between 16.7 and 17.0 s and leaves 93. The rows must stay in rising time order,
    // since the loop only runs forward.
    const Check checks[] = {
        {9.9f, false, 100.0f},  {10.1f, true, 100.0f}, {14.9f, true, 100.0f},
        {15.1f, true, 96.5f},   {16.7f, true, 96.5f},  {17.0f, true, 93.0f},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(testing::Message() << c.at << " s under water");
        // Runs just the time still missing up to this row, so that rounding to whole steps does
        // not add up from row to row.
        level.Run(dive + c.at - level.Now());
        EXPECT_EQ(walker.drowning, c.drowning);
        EXPECT_FLOAT_EQ(level.player->hitPoints, c.health);
    }
    // This level has no floor, so without the water's hold the body would have fallen far below by
    // now.
    EXPECT_NEAR(level.body->transform().position().y, 3.0f, 0.05f) << "the water holds the body";

    // Switching the water off stands in for surfacing: the walker must drop its water state
    // although the body never swam out.
    water.gameObject().SetActive(false);
    level.Run(0.1f);
    EXPECT_FALSE(walker.inWater);
    EXPECT_FALSE(walker.holdingBreath);
    EXPECT_FALSE(walker.drowning);
    EXPECT_FALSE(walker.hideWeapon);
    const auto* mixer = level.world.GetSubsystem<engine::AudioSystem>();
    // The whole list is compared, so a second clip would fail too. The assertion also guards the
    // access to the first entry below.
    ASSERT_EQ(level.StartedClips(), std::vector<std::string>{"gasp"});
    EXPECT_FLOAT_EQ(mixer->started()[0].volume, 0.75f);
}

TEST(WalkerLadder, ForwardClimbsALadderAgainstAWallAndTheWeaponIsLowered) {
    WalkerLevel level;
    level.Floor();
    // The wall's front face is at 2.5 - 0.5 = 2.0, and the ladder reaches from 1.4 to 2.0. The
    // player therefore walks into the ladder trigger before the wall stops him.
    level.Box("Wall", 6.0f, engine::Vec3(4.0f, 6.0f, 1.0f), engine::Vec3(0.0f, 0.0f, 2.5f));
    engine::BoxCollider& ladder = level.Box("Ladder", 6.0f, engine::Vec3(1.0f, 6.0f, 0.6f), engine::Vec3(0.0f, 0.0f, 1.7f));
    ladder.isTrigger = true;
    ladder.gameObject().SetTag("Ladder");
    FPSRigidBodyWalker& walker = level.Spawn();
    level.Run(0.6f);
    level.Hold("Forward");
    ASSERT_TRUE(level.RunUntil([&] { return walker.climbing; }, 1.0f));
    level.Run(0.5f);
    EXPECT_TRUE(walker.hideWeapon) << "lowerGunForClimb";
    EXPECT_NEAR(level.body->velocity().y, walker.verticalSpeedAmt, 0.05f);
    EXPECT_FALSE(level.body->useGravity);
    // Let go: the body holds on where it is.
    level.Hold("Forward", false);
    level.Run(0.3f);
    // The height is taken 0.3 s after letting go, when the climbing speed has had time to die
    // away; from then on the body may drift by 0.02 at most.
    const float y = level.body->transform().position().y;
    level.Run(0.5f);
    EXPECT_NEAR(level.body->transform().position().y, y, 0.02f);
    EXPECT_TRUE(walker.climbing);
}

TEST(WalkerLadder, ClimbingDownATallLadderIsNoFall) {
    WalkerLevel level;
    level.SoundPool();
    level.Floor();
    level.Box("Wall", 10.0f, engine::Vec3(4.0f, 10.0f, 1.0f), engine::Vec3(0.0f, 0.0f, 2.5f));
    engine::BoxCollider& ladder =
        level.Box("Ladder", 10.0f, engine::Vec3(1.0f, 10.0f, 0.6f), engine::Vec3(0.0f, 0.0f, 1.7f));
    ladder.isTrigger = true;
    ladder.gameObject().SetTag("Ladder");
    FPSRigidBodyWalker& walker = level.Spawn();
    // A landing clip is assigned so that a landing could be heard; without one, the empty list
    // below would prove nothing.
    level.footsteps->dirtLand = WalkerLevel::Clip("dirtLand");
    level.Run(0.6f);
    level.Hold("Forward");
    ASSERT_TRUE(level.RunUntil([&] { return level.body->transform().position().y > 7.0f; }, 3.0f));
    ASSERT_TRUE(walker.climbing);
    // Down again with the crouch input, well past the height that hurts.
    level.Hold("Forward", false);
    level.Hold("Crouch");
    ASSERT_TRUE(level.RunUntil([&] { return walker.grounded; }, 4.0f));
    // The way down is about 6 units, so the walker must not count the descent as falling.
    EXPECT_LT(walker.fallingDistance, 0.5f);
    level.Hold("Crouch", false);
    level.Run(0.5f);
    EXPECT_EQ(level.player->hitPoints, 100.0f) << "no fall damage";
    EXPECT_TRUE(level.StartedClips().empty()) << "no landing sound";
    // A height of 1.0 is half of the standing 2.0. Crouched, the body would be at 0.625, so
    // holding the crouch input on the ladder has not left the player crouched.
    EXPECT_NEAR(level.body->transform().position().y, 1.0f, 0.05f);
    EXPECT_TRUE(walker.climbing) << "still at the foot of the ladder";
}

}  // namespace
}  // namespace player::test
