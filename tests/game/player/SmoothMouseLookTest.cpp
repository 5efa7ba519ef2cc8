// The first-person view look: angles from the look input, the pitch limits, yaw wrapping, the
// weapons' pending view climb, smoothing (also in bullet time and on long frames), the snap after
// the player was moved, and the cursor while paused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Drives the view look frame by frame with chosen axis values and checks both the stored angles
// and the resulting camera rotation. Look input is multiplied by the sensitivity and added to
// rotationX and rotationY; a pending climb in recoilX and recoilY is added on top for the view,
// and the camera then snaps or smooths towards that target. Near the start and after a move the
// view snaps, so tests about smoothing first put playerMovedTime far in the past. Tests whose rows
// need a fresh start build their own world per row. The step is one frame at 60 per second, for
// which the smoothing share is 0.35.
constexpr float kStep = 1.0f / 60.0f;

/// A player with its input, and the view on the main camera under a rig that carries the
/// player's starting orientation.
class SmoothMouseLookTest : public game::test::GameTest {
protected:
    SmoothMouseLookTest() {
        playerObject.AddComponent<InputControl>();
        // The look finds its player by way of the main camera, so the tag, the Camera and a
        // CameraControl with its player set must be there before the look starts.
        view.SetTag("MainCamera");
        view.AddComponent<engine::Camera>();
        // The view hangs under the rig and not under the player, so the player reference is set by
        // hand.
        view.AddComponent<CameraControl>().playerObj = playerObject;
        body = &view.AddComponent<engine::Rigidbody>();
    }
    /// Adds the look component; the scene values are set in `setUp` before it starts.
    template <class F>
    SmoothMouseLook& AddLook(F setUp) {
        // Adding the component does not start it; that happens at the next frame or FlushStarts.
        // Values written by setUp are therefore in place when Start reads them.
        auto& look = view.AddComponent<SmoothMouseLook>();
        setUp(look);
        return look;
    }
    SmoothMouseLook& AddLook() {
        return AddLook([](SmoothMouseLook&) {});
    }
    void Frames(int n, float step = kStep) {
        for (int i = 0; i < n; ++i) world.RunFrame(step);
    }
    /// Feeds the raw look axes (look units per frame).
    void Look(float x, float y) {
        input.SetAxis("Mouse X", x);
        input.SetAxis("Mouse Y", y);
    }
    /// The view's world yaw in degrees, -180..180.
    float ViewYaw() const {
        // The shortest turn from 0 brings the angle into a signed range: 350 becomes -10, so a
        // left turn can be compared directly.
        return engine::math::DeltaAngle(0.0f, engine::math::EulerAngles(view.transform().rotation()).y);
    }
    /// The view's world pitch in degrees, positive looking up.
    float ViewPitchUp() const {
        // A positive rotation about x tips the view down, so the sign is reversed to match
        // rotationY, where positive is up.
        return -engine::math::DeltaAngle(0.0f, engine::math::EulerAngles(view.transform().rotation()).x);
    }
    float ViewRoll() const {
        return engine::math::DeltaAngle(0.0f, engine::math::EulerAngles(view.transform().rotation()).z);
    }

    // Members are initialised in this order, and it matters: the input and the objects need the
    // world, and the view needs the rig as its parent. The constructor body runs after all of
    // them.
    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    engine::GameObject& rig = world.CreateObject("FPSCamera");
    engine::GameObject& view = world.CreateObject("MainCamera", &rig.transform());
    engine::Rigidbody* body = nullptr;
};

TEST_F(SmoothMouseLookTest, StartFindsThePlayerThroughTheMainCameraAndKeepsTheRigsYawAndPitch) {
    // The roll of 15 is there to be dropped: the kept starting orientation is expected to be pitch
    // 10 and yaw 30 with no roll.
    rig.transform().SetRotation(engine::math::Euler(10.0f, 30.0f, 15.0f));
    auto& look = AddLook([](SmoothMouseLook& l) { l.sensitivity = 2.5f; });
    // The cursor starts free, so finding it locked afterwards proves that the start locked it.
    input.SetCursorLocked(false);
    // Only the pending starts run here, without a frame, so what is checked is the work of Start
    // alone.
    world.FlushStarts();
    EXPECT_EQ(look.playerObj.get(), &playerObject);
    EXPECT_EQ(look.InputComponent.get(), playerObject.GetComponent<InputControl>());
    EXPECT_EQ(look.myTransform.get(), &view.transform());
    EXPECT_TRUE(body->freezeRotation);
    EXPECT_EQ(look.sensitivityAmt, 2.5f);
    EXPECT_TRUE(input.cursorLocked());
    // The angle between the two rotations is compared rather than their components, since a
    // quaternion and its negative mean the same orientation.
    EXPECT_LT(engine::math::Angle(look.originalRotation, engine::math::Euler(10.0f, 30.0f, 0.0f)),
              0.01f);
}

TEST_F(SmoothMouseLookTest, PitchStopsAtTheLimits) {
    struct Case {
        const char* label;
        float startPitch, lookY;
        bool invert;
        float recoilY;
        float rotationY, viewPitchUp;
    };
    // Worked through for the fourth row: 80 plus 2.5 x 4 would be 90, but with 5 degrees of climb
    // pending the angle may only reach 85 - 5 = 80, and the view shows 80 + 5 = 85. In the
    // inverted row -25 x 4 turns into +100 and stops at 85.
    const Case cases[] = {
        {"up to 100 stops at 85", 0.0f, 25.0f, false, 0.0f, 85.0f, 85.0f},
        {"down to -100 stops at -85", 0.0f, -25.0f, false, 0.0f, -85.0f, -85.0f},
        {"inverted", 0.0f, -25.0f, true, 0.0f, 85.0f, 85.0f},
        {"a pending climb lowers the limit of the angle, not of the view", 80.0f, 2.5f, false,
         5.0f, 80.0f, 85.0f},
        {"within the limits", 0.0f, 5.0f, false, 0.0f, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh world per row resets the clock, so each row falls within the opening moment
        // where the view is set directly.
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& player = w.CreateObject("Player");
        player.AddComponent<InputControl>();
        auto& cam = w.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<CameraControl>().playerObj = player;
        auto& look = cam.AddComponent<SmoothMouseLook>();
        look.invertVerticalLook = c.invert;
        look.rotationY = c.startPitch;
        look.recoilY = c.recoilY;
        in.SetAxis("Mouse Y", c.lookY);  // x 4 sensitivity in one frame
        w.RunFrame(kStep);  // within 0.1 s of the start the view is set without smoothing
        EXPECT_NEAR(look.rotationY, c.rotationY, 1e-4f);
        EXPECT_NEAR(look.inputY, c.viewPitchUp, 1e-4f);
        // Limiting the angle must not use up the climb, which stays pending for whoever reduces
        // it.
        EXPECT_EQ(look.recoilY, c.recoilY);
        EXPECT_NEAR(-engine::math::DeltaAngle(0.0f, engine::math::EulerAngles(cam.transform().rotation()).x),
                    c.viewPitchUp, 0.01f);
    }
}

TEST_F(SmoothMouseLookTest, YawWrapsOnceAroundAndReportsTheShortestTurn) {
    struct Case {
        float startYaw, lookX, rotationX, horizontalDelta;
    };
    // The yaw limit is a full turn either way, so 190 in the third row stays 190 and is not turned
    // into -170.
    const Case cases[] = {
        {350.0f, 5.0f, 10.0f, 20.0f},      // 370 wraps to 10: a turn of 20, not -340
        {-350.0f, -5.0f, -10.0f, -20.0f},  // -370 wraps to -10
        {170.0f, 5.0f, 190.0f, 20.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    auto& look = AddLook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startYaw);
        // The yaw is overwritten between frames, and horizontalDelta is measured from this new
        // value, not from the last frame's result: from 170 to 190 is 20, whereas from the
        // previous row's -10 it would be -160.
        look.rotationX = c.startYaw;
        Look(c.lookX, 0.0f);
        Frames(1);
        EXPECT_NEAR(look.rotationX, c.rotationX, 1e-3f);
        EXPECT_NEAR(look.horizontalDelta, c.horizontalDelta, 1e-3f);
    }
}

TEST_F(SmoothMouseLookTest, SmoothingTakesAFixedShareOfRealTimeAndNeverOvershoots) {
    struct Case {
        const char* label;
        float step, timeScale;
        float turnPerInput;  // degrees per look unit (sensitivity 4 x time scale)
        float viewYaw;       // after one frame towards a target 40 degrees away
    };
    // The share of the remaining way is 21 x real seconds, at most 1: 1/60 s gives 0.35 and 14 of
    // 40 degrees, 1/30 s gives 0.7 and 28, and 0.2 s would give 4.2, so it is cut to 1 and lands
    // on 40. Time scale 0.3 leaves the share alone but shrinks the turn per look unit from 4 to
    // 1.2.
    const Case cases[] = {
        {"60 fps: 0.35 of the way", 1.0f / 60.0f, 1.0f, 4.0f, 14.0f},
        {"30 fps: twice the share per frame", 1.0f / 30.0f, 1.0f, 4.0f, 28.0f},
        {"bullet time turns less but keeps up in real time", 1.0f / 60.0f, 0.3f, 1.2f, 14.0f},
        {"a long frame lands on the target", 0.2f, 1.0f, 4.0f, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& player = w.CreateObject("Player");
        player.AddComponent<InputControl>();
        auto& cam = w.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<CameraControl>().playerObj = player;
        auto& look = cam.AddComponent<SmoothMouseLook>();
        look.playerMovedTime = -10.0f;  // long before: smooth from the first frame
        w.time().timeScale = c.timeScale;

        // The target is set directly with no look input, so this frame measures the smoothing by
        // itself.
        look.rotationX = 40.0f;
        w.RunFrame(c.step);
        EXPECT_NEAR(engine::math::EulerAngles(cam.transform().rotation()).y, c.viewYaw, 0.01f);

        // Starting again from 0 makes the yaw after the frame equal to the turn from one look
        // unit.
        look.rotationX = 0.0f;
        in.SetAxis("Mouse X", 1.0f);
        w.RunFrame(c.step);
        EXPECT_NEAR(look.rotationX, c.turnPerInput, 1e-4f);
    }
}

TEST_F(SmoothMouseLookTest, ViewSnapsForATenthOfASecondAfterThePlayerWasMoved) {
    // The move time is put far back so that the snap seen below comes from the new move time and
    // not from the start.
    auto& look = AddLook([](SmoothMouseLook& l) { l.playerMovedTime = -10.0f; });
    Frames(60);
    // From here on the frame counts are measured against the 0.1 s window, which is 6 frames long.
    look.playerMovedTime = world.time().time();
    look.rotationX = 50.0f;
    Frames(1);
    EXPECT_NEAR(ViewYaw(), 50.0f, 0.01f);
    Frames(3);
    look.rotationX = 70.0f;
    Frames(1);  // 5/60 s after the move: still snapping
    EXPECT_NEAR(ViewYaw(), 70.0f, 0.01f);
    Frames(2);  // the view rests on its target across the 0.1 s mark
    look.rotationX = 110.0f;  // 8/60 s after the move: smoothing again
    Frames(1);
    // The first smoothed frame covers 0.35 of the 40 degrees left, which gives 84; a snap would
    // have given 110.
    EXPECT_NEAR(ViewYaw(), 70.0f + 0.35f * 40.0f, 0.01f);
}

TEST_F(SmoothMouseLookTest, DeadZoneAimingLeavesTheAnglesToTheWeapon) {
    // While dzAiming is set the look must not add input to its angles, although the axes are held
    // for ten frames.
    auto& look = AddLook([](SmoothMouseLook& l) { l.dzAiming = true; });
    Look(3.0f, 2.0f);
    Frames(10);
    EXPECT_EQ(look.rotationX, 0.0f);
    EXPECT_EQ(look.rotationY, 0.0f);
    EXPECT_NEAR(ViewYaw(), 0.0f, 1e-3f);
    // One frame after the release the angles are 3 x 4 = 12 and 2 x 4 = 8. Input from the ten
    // frames before must not have been saved up, or the yaw would be 132.
    look.dzAiming = false;
    Frames(1);
    EXPECT_NEAR(look.rotationX, 12.0f, 1e-4f);
    EXPECT_NEAR(look.rotationY, 8.0f, 1e-4f);
}

TEST_F(SmoothMouseLookTest, PauseFreesTheCursorAndHoldsTheView) {
    auto& look = AddLook();
    // The axis stays held through the pause, so a look that ignored the time scale would keep
    // turning.
    Look(1.0f, 0.0f);
    Frames(1);
    EXPECT_TRUE(input.cursorLocked());
    const float yaw = look.rotationX;
    const engine::Quat rotation = view.transform().rotation();

    world.time().timeScale = 0.0f;
    Frames(5);
    EXPECT_FALSE(input.cursorLocked());
    EXPECT_EQ(look.rotationX, yaw);
    // Exact equality is meant: a paused frame may not move the view even by a rounding step.
    EXPECT_EQ(view.transform().rotation(), rotation);

    world.time().timeScale = 1.0f;
    Frames(1);
    EXPECT_TRUE(input.cursorLocked());
    // Resuming adds one frame's turn of 4 degrees and nothing for the paused frames, and the
    // cursor is locked again without any call from outside.
    EXPECT_NEAR(look.rotationX, yaw + 4.0f, 1e-4f);
}

TEST_F(SmoothMouseLookTest, ABrokenLookValueNeverBreaksTheView) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // 1e30 is finite and so passes a plain finite check, yet it must not wreck the angles either.
    const float broken[] = {kNaN, kInf, -kInf, 1e30f};
    // One look serves all the broken values in turn, so damage left by one would show up in the
    // next round as well.
    auto& look = AddLook();
    for (float value : broken) {
        SCOPED_TRACE(value);
        // All four axes get the value together, which covers the mouse and the joystick on both
        // the yaw and the pitch.
        for (const char* axis : {"Mouse X", "Mouse Y", "Joystick Look X", "Joystick Look Y"}) {
            input.SetAxis(axis, value);
        }
        Frames(3);
        // The angles are accumulated from frame to frame, so a single NaN let in here would stay
        // for good.
        EXPECT_TRUE(std::isfinite(look.rotationX));
        EXPECT_TRUE(std::isfinite(look.rotationY));
        EXPECT_TRUE(std::isfinite(look.horizontalDelta));
        EXPECT_TRUE(std::isfinite(ViewYaw()));
        EXPECT_TRUE(std::isfinite(ViewPitchUp()));
        // The look still answers ordinary input.
        for (const char* axis : {"Mouse X", "Mouse Y", "Joystick Look X", "Joystick Look Y"}) {
            input.SetAxis(axis, 0.0f);
        }
        Frames(60);
        const float yaw = look.rotationX;
        Look(1.0f, 0.0f);
        Frames(1);
        // The yaw can be anywhere in its range by now, so the expected value goes through
        // ClampAngle too: adding 4 near the end of the range would otherwise give a number beyond
        // 360.
        EXPECT_NEAR(look.rotationX, SmoothMouseLook::ClampAngle(yaw + 4.0f, -360.0f, 360.0f), 1e-3f);
        // The look is released so that the next broken value does not start with a turn still
        // held.
        Look(0.0f, 0.0f);
    }
}

TEST_F(SmoothMouseLookTest, ThirdPersonAccumulatesTheAnglesButLeavesTheRotation) {
    auto& look = AddLook([](SmoothMouseLook& l) { l.thirdPerson = true; });
    const engine::Quat cameraPose = engine::math::Euler(20.0f, 77.0f, 0.0f);
    // The pose set here stands for a camera placed by other code. Its yaw of 77 must neither be
    // changed by the look nor find its way into the angles, which count from 0.
    view.transform().SetRotation(cameraPose);
    Look(2.0f, 1.0f);
    Frames(3);
    // Three frames add up to 3 x 2 x 4 = 24 and 3 x 1 x 4 = 12, while horizontalDelta covers only
    // the last frame and is 8.
    EXPECT_NEAR(look.rotationX, 24.0f, 1e-4f);
    EXPECT_NEAR(look.rotationY, 12.0f, 1e-4f);
    EXPECT_NEAR(look.horizontalDelta, 8.0f, 1e-4f);
    EXPECT_LT(engine::math::Angle(view.transform().rotation(), cameraPose), 1e-3f);
}

TEST_F(SmoothMouseLookTest, PendingClimbShowsInTheViewUntilItWouldPassTheLimit) {
    struct Case {
        const char* label;
        float lookY, recoilX, recoilY;
        float rotationX, rotationY, recoilXAfter, recoilYAfter, viewYaw, viewPitchUp;
    };
    // A climb is folded into the angle and cleared once it passes the limit together with the look
    // of the same frame: 10 + 80 is over 85, so the third row ends at 85 with nothing pending. The
    // angle already reached does not count, as the pitch test shows, where 80 with a climb of 5
    // stays pending. In yaw, 400 passes 360 and wraps to 40.
    const Case cases[] = {
        {"a small climb stays pending and shows", 0.0f, 3.0f, 5.0f, 0.0f, 0.0f, 3.0f, 5.0f, 3.0f,
         5.0f},
        {"a climb past the pitch limit is folded in", 0.0f, 0.0f, 90.0f, 0.0f, 85.0f, 0.0f, 0.0f,
         0.0f, 85.0f},
        {"the look of the frame counts towards the limit", 2.5f, 0.0f, 80.0f, 0.0f, 85.0f, 0.0f,
         0.0f, 0.0f, 85.0f},
        {"a yaw climb past the yaw limit is folded in", 0.0f, 400.0f, 0.0f, 40.0f, 0.0f, 0.0f,
         0.0f, 40.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World w;
        auto& in = w.AddSubsystem<engine::Input>();
        auto& player = w.CreateObject("Player");
        player.AddComponent<InputControl>();
        auto& cam = w.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<CameraControl>().playerObj = player;
        auto& look = cam.AddComponent<SmoothMouseLook>();
        look.recoilX = c.recoilX;
        look.recoilY = c.recoilY;
        in.SetAxis("Mouse Y", c.lookY);
        // One frame is enough, because in a new world the view is set without smoothing and shows
        // the full target.
        w.RunFrame(kStep);
        EXPECT_NEAR(look.rotationX, c.rotationX, 1e-3f);
        EXPECT_NEAR(look.rotationY, c.rotationY, 1e-3f);
        // Compared exactly, because a climb is either left untouched or set to zero, never partly
        // used.
        EXPECT_EQ(look.recoilX, c.recoilXAfter);
        EXPECT_EQ(look.recoilY, c.recoilYAfter);
        // inputY is the pitch that is shown, the angle plus what is still pending, so it can
        // differ from rotationY: in the first row it is 5 against 0.
        EXPECT_NEAR(look.inputY, c.viewPitchUp, 1e-3f);
        const engine::Vec3 e = engine::math::EulerAngles(cam.transform().rotation());
        EXPECT_NEAR(engine::math::DeltaAngle(0.0f, e.y), c.viewYaw, 0.01f);
        EXPECT_NEAR(-engine::math::DeltaAngle(0.0f, e.x), c.viewPitchUp, 0.01f);
    }
}

TEST_F(SmoothMouseLookTest, ViewTurnsFromTheRigsStartingOrientationWithoutRoll) {
    // The yaw of 30 must carry into the view and the roll of 15 must not: 30 + 20 gives the
    // expected 50, with a roll of 0.
    rig.transform().SetRotation(engine::math::Euler(0.0f, 30.0f, 15.0f));
    auto& look = AddLook();
    Look(5.0f, 2.5f);  // 20 degrees right, 10 up
    Frames(1);
    EXPECT_NEAR(ViewYaw(), 50.0f, 0.01f);
    EXPECT_NEAR(ViewPitchUp(), 10.0f, 0.01f);
    EXPECT_NEAR(ViewRoll(), 0.0f, 0.01f);
    // The forward vector confirms the direction without relying on the sign change in ViewPitchUp.
    EXPECT_GT(view.transform().forward().y, 0.0f);  // positive pitch looks up
    EXPECT_NEAR(look.inputY, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace player
