// The VHS and glitch camera effects and the glitch controller, on a camera built in code: the
// values each frame hands to the camera's screen effect, the jump and colour rules at their
// edges, and the committed traces of a seeded run.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Render.h"
#include "game/effects/Glitch.h"
#include "game/effects/GlitchEffect.h"
#include "game/effects/PostRenderer.h"
#include "tests/game/effects/Golden.h"
#include "tests/support/GameTest.h"

namespace effects {
namespace {

// The fixtures build on one another: CameraEffectTest makes a seeded world with a camera, VhsTest
// and GlitchEffectTest each put an effect on it, and GlitchControllerTest adds the object that
// switches the glitch on and off. Frames steps the world, and the tests then read what arrived in
// the camera's screen effect, found by shader name. Range tests repeat many frames because the
// values are random, and two tests write 600 frames or more as text and compare them through
// ExpectGolden. The fixed seed and the fixed step are what make those texts repeatable.
constexpr float kStep = 1.0f / 60.0f;
// The effect is given this name as its shader, and the camera's pass is looked up by the same
// name, so both sides must use this one constant.
constexpr const char* kGlitchShader = "Custom/Glitch";

class CameraEffectTest : public game::test::GameTest {
protected:
    // The seed fixes the world's random draws. Another seed, or an extra draw before the effect's
    // own, would change the committed traces and the counts checked below.
    explicit CameraEffectTest(std::uint64_t seed = 7) : world(engine::World::Options{seed}) {
        world.AddSubsystem<engine::ImageEffects>();
        cameraObject = &world.CreateObject("Main Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // Reads the value handed to the camera, not the one in vhs.material(), so it shows what a
    // frame really passed on.
    float Vhs(const std::string& property) const { return camera->GetEffectFloat(std::string(PostRenderer::kShader), property); }

    engine::World world;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

class VhsTest : public CameraEffectTest {
protected:
    // This initialiser runs after the base constructor, so cameraObject already exists. The
    // reference stays usable while the component lives on that object.
    PostRenderer& vhs = cameraObject->AddComponent<PostRenderer>();
};

TEST_F(VhsTest, StartsFromItsFixedValuesAndDrawsThroughTheCamerasEffect) {
    EXPECT_EQ(vhs.material().shader, "Custom/VHSeffect");
    EXPECT_FLOAT_EQ(vhs.material().GetFloat("_OffsetColor"), 0.01f);
    EXPECT_FLOAT_EQ(vhs.material().GetFloat("_OffsetDistortion"), 480.0f);
    EXPECT_FLOAT_EQ(vhs.material().GetFloat("_Intensity"), 0.74f);
    // Values set on the material do not reach the camera until a frame is drawn, so the pass
    // itself is missing at this point.
    EXPECT_EQ(camera->FindEffect(PostRenderer::kShader), nullptr) << "nothing is drawn before the first frame";

    Frames(1);
    const engine::ScreenEffect* effect = camera->FindEffect(PostRenderer::kShader);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->enabled);
    EXPECT_FLOAT_EQ(Vhs("_Intensity"), 0.74f);
    // The step is taken before the value is handed over: 0.01 - 0.001 = 0.009 on the very first
    // frame.
    EXPECT_FLOAT_EQ(Vhs("_OffsetColor"), 0.009f) << "the colour separation fades by 0.001 a frame";
    for (const char* noise : {"_OffsetNoiseX", "_OffsetNoiseY"}) {
        // The noise offsets are random, so their range is checked and not a value.
        EXPECT_GE(Vhs(noise), -0.3f) << noise;
        EXPECT_LE(Vhs(noise), 0.3f) << noise;
    }
    EXPECT_TRUE(effect->HasProperty("_SecondaryTex"));

    // Switched off, the camera's pass goes too, and comes back with the component.
    vhs.SetEnabled(false);
    // Checked before another frame is run: disabling the component switches its pass off at once,
    // while the pass object itself stays on the camera.
    EXPECT_FALSE(camera->FindEffect(PostRenderer::kShader)->enabled);
    Frames(1);
    EXPECT_FALSE(camera->FindEffect(PostRenderer::kShader)->enabled);
    vhs.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(camera->FindEffect(PostRenderer::kShader)->enabled);
}

TEST_F(VhsTest, ADisabledCameraDrawsNoFrame) {
    camera->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(camera->FindEffect(PostRenderer::kShader), nullptr);
    // The material would read 0.007 after three drawn frames, so the unchanged 0.01 shows that the
    // effect's own state stands still as well.
    EXPECT_FLOAT_EQ(vhs.material().GetFloat("_OffsetColor"), 0.01f);
}

// A jump decays towards 0 from either side and never crosses it.
TEST_F(VhsTest, AVerticalJumpDecaysTowardsZeroWithoutCrossingIt) {
    for (const float start : {0.004f, -0.004f, 0.01f, -0.0001f}) {
        SCOPED_TRACE(start);
        for (int trial = 0; trial < 50; ++trial) {
            // The start value is written back for each trial, so the fifty frames are independent
            // tries from the same point and not one long decay. The start of -0.0001 lies so near
            // zero that a step too large would show as a change of sign.
            vhs.material().SetFloat("_OffsetPosY", start);
            Frames(1);
            const float y = Vhs("_OffsetPosY");
            if (start > 0.0f) {
                EXPECT_GE(y, 0.0f);
                EXPECT_LE(y, start);
            } else {
                EXPECT_LE(y, 0.0f);
                EXPECT_GE(y, start);
            }
        }
    }
}

TEST_F(VhsTest, TheColourSeparationStepsDownThenWaitsForARareFlare) {
    vhs.material().SetFloat("_OffsetColor", 0.0035f);
    Frames(1);
    // 0.0035 is still above the threshold, so one last step of 0.001 is taken and the value comes
    // to rest at 0.0025.
    EXPECT_NEAR(Vhs("_OffsetColor"), 0.0025f, 1e-7f);
    // Below the threshold it stays until a 1-in-400 frame; then it lands in [0.003, 0.01].
    int frames = 0;
    // The limit 0.0026 separates the resting value 0.0025 from a flare, which is at least 0.003.
    // At 1 in 400, 20000 frames would hold about 50 flares, so the cap merely stops the loop from
    // running forever if flares never come.
    while (Vhs("_OffsetColor") < 0.0026f && frames < 20000) {
        Frames(1);
        ++frames;
        if (Vhs("_OffsetColor") < 0.0026f) {
            // While it waits the value must not creep downwards, which a check after the loop
            // could not show.
            ASSERT_NEAR(Vhs("_OffsetColor"), 0.0025f, 1e-7f) << "frame " << frames;
        }
    }
    ASSERT_LT(frames, 20000) << "no flare in 20000 frames";
    EXPECT_GT(frames, 1);
    EXPECT_GE(Vhs("_OffsetColor"), 0.003f);
    EXPECT_LE(Vhs("_OffsetColor"), 0.01f);
}

TEST_F(VhsTest, TheDistortionIsCalmExceptOnAboutOneFrameInFifteen) {
    int distorted = 0;
    constexpr int kFrames = 3000;
    for (int i = 0; i < kFrames; ++i) {
        Frames(1);
        const float d = Vhs("_OffsetDistortion");
        // An exact comparison works because a calm frame carries the constant 10000 itself, far
        // outside the distorted range of 500 to 1000.
        if (d == 10000.0f) continue;
        ++distorted;
        ASSERT_GE(d, 500.0f);
        ASSERT_LE(d, 1000.0f);
    }
    // 200 expected; a seeded run lands well inside these bounds.
    EXPECT_GT(distorted, 140);
    EXPECT_LT(distorted, 260);
}

// The values of 600 frames of a seeded run, as committed: any change to the order of the draws,
// a range or a threshold shows up as a changed line.
TEST_F(VhsTest, ASeededRunGivesTheCommittedTrace) {
    // The header names the columns in the order the format call below writes them; changing either
    // one changes the committed file.
    std::string trace = "frame _OffsetPosY _OffsetColor _OffsetDistortion _OffsetNoiseX _OffsetNoiseY\n";
    for (int frame = 1; frame <= 600; ++frame) {
        Frames(1);
        // Seven significant digits show small changes in a float, while rounding off the last bits
        // of its decimal form.
        trace += fmt::format("{} {:.7g} {:.7g} {:.7g} {:.7g} {:.7g}\n", frame, Vhs("_OffsetPosY"), Vhs("_OffsetColor"),
                             Vhs("_OffsetDistortion"), Vhs("_OffsetNoiseX"), Vhs("_OffsetNoiseY"));
    }
    test::ExpectGolden("vhs_trace.txt", trace);
}

class GlitchEffectTest : public CameraEffectTest {
protected:
    // The lambda lets a reference member be initialised and configured in one go. Shader and map
    // are set here, before any frame runs, since without a shader the effect adds no pass to the
    // camera.
    GlitchEffect& glitch = [this]() -> GlitchEffect& {
        auto& g = cameraObject->AddComponent<GlitchEffect>();
        g.shader = kGlitchShader;
        g.displacementMap = "glitch_displacement";
        return g;
    }();
    float Property(const std::string& name) const { return camera->GetEffectFloat(kGlitchShader, name); }
    const engine::ScreenEffect* Effect() const { return camera->FindEffect(kGlitchShader); }
};

TEST_F(GlitchEffectTest, AtIntensityZeroTheTimersStandStillAndNothingGlitches) {
    // Even at zero strength the pass exists and carries its texture and intensity.
    glitch.intensity = 0.0f;
    Frames(300);
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(Property("_Intensity"), 0.0f);
    EXPECT_EQ(Effect()->GetTexture("_DispTex"), "glitch_displacement");
    for (const char* untouched : {"filterRadius", "flip_up", "flip_down", "scale"}) {
        // The check is for absence, not for zero: these properties are written when a glitch
        // happens, so a missing one means that none did in 300 frames, or 5 s.
        EXPECT_FALSE(Effect()->HasProperty(untouched)) << untouched;
    }
    EXPECT_EQ(Property("displace"), 0.0f);
}

TEST_F(GlitchEffectTest, WithoutAShaderItStaysIdle) {
    glitch.shader.clear();
    glitch.intensity = 1.0f;
    Frames(30);
    EXPECT_TRUE(camera->effects.empty());
}

// Flips and blur keep to their ranges at full strength; the displacement sometimes fires.
TEST_F(GlitchEffectTest, AtFullIntensityEveryValueKeepsToItsRange) {
    glitch.intensity = 1.0f;
    int displaced = 0;
    for (int i = 0; i < 1200; ++i) {
        Frames(1);
        EXPECT_GE(Property("filterRadius"), -3.0f);
        EXPECT_LE(Property("filterRadius"), 3.0f);
        EXPECT_GE(Property("flip_up"), 0.0f);
        EXPECT_LE(Property("flip_up"), 1.0f);
        // This flip may not have been written yet in the first frames, so it is read only once it
        // is there.
        if (Effect()->HasProperty("flip_down")) {
            EXPECT_GE(Property("flip_down"), 0.0f);
            EXPECT_LE(Property("flip_down"), 1.0f);
        }
        if (Property("displace") > 0.0f) ++displaced;
    }
    // One in twenty of 1200 frames is about 60, and the bounds of 20 and 110 leave wide room on
    // both sides.
    EXPECT_GT(displaced, 20) << "about one frame in twenty is displaced";
    EXPECT_LT(displaced, 110);
}

// 600 frames at each of two strengths, as committed.
TEST_F(GlitchEffectTest, ASeededRunGivesTheCommittedTrace) {
    std::string trace = "intensity frame filterRadius flip_up flip_down displace scale\n";
    // Both strengths run in the same world, one after the other. The 600 frames at 0.4 therefore
    // go on from the timers and random draws that the run at 1 left behind, and swapping the two
    // values would change the whole trace.
    for (const float intensity : {1.0f, 0.4f}) {
        glitch.intensity = intensity;
        for (int frame = 1; frame <= 600; ++frame) {
            Frames(1);
            trace += fmt::format("{} {} {:.7g} {:.7g} {:.7g} {:.7g} {:.7g}\n", intensity, frame, Property("filterRadius"),
                                 Property("flip_up"), Property("flip_down"), Property("displace"), Property("scale"));
        }
    }
    test::ExpectGolden("glitch_trace.txt", trace);
}

class GlitchControllerTest : public GlitchEffectTest {
protected:
    // Runs after the glitch member has been initialised in the base class. Effect off, volume 0
    // and controller inactive form the starting point, so whatever a test sees switched on came
    // from activating the controller.
    GlitchControllerTest() {
        glitch.intensity = 1.0f;
        glitch.SetEnabled(false);
        soundObject = &world.CreateObject("glitch sound");
        sound = &soundObject->AddComponent<engine::AudioSource>();
        sound->volume = 0.0f;
        controllerObject = &world.CreateObject("glitch");
        // Inactive before the component is added, so that both references below are in place when
        // the controller is first enabled.
        controllerObject->SetActive(false);
        controller = &controllerObject->AddComponent<Glitch>();
        controller->glitchobject = cameraObject;
        controller->glitchsound = soundObject;
    }
    engine::GameObject* soundObject = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::GameObject* controllerObject = nullptr;
    Glitch* controller = nullptr;
};

TEST_F(GlitchControllerTest, SwitchesTheEffectAndItsSoundWithItself) {
    controllerObject->SetActive(true);
    // No frame has run yet: activating the object turns the effect on and raises the volume from 0
    // to 0.5 straight away. The camera's pass is asked about after frames have been drawn.
    EXPECT_TRUE(glitch.enabled());
    EXPECT_FLOAT_EQ(sound->volume, 0.5f);
    Frames(2);
    ASSERT_NE(Effect(), nullptr);
    EXPECT_TRUE(Effect()->enabled);

    controllerObject->SetActive(false);
    EXPECT_FALSE(glitch.enabled());
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
    // The pass existed and was enabled a moment ago, and no frame lies between, so the switch must
    // reach the camera directly.
    EXPECT_FALSE(Effect()->enabled) << "the camera's glitch pass goes with the effect";
}

TEST_F(GlitchControllerTest, DisablingAfterTheCameraWentDoesNothing) {
    controllerObject->SetActive(true);
    world.Destroy(*cameraObject);
    Frames(1);
    controllerObject->SetActive(false);
    // With the camera still there, switching off takes the volume to 0, as the test above shows.
    // Here it stays at the 0.5 set on activation.
    EXPECT_FLOAT_EQ(sound->volume, 0.5f) << "without its camera the controller leaves the sound alone";
}

}  // namespace
}  // namespace effects
