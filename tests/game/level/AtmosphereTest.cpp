// The level's mood pieces: lightning that only flashes when its range reaches the threshold,
// lamps drifting inside their range, the night-vision switch, the scream that slows with bullet
// time and the hover of flying enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LevelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/BuiltInEffects.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "game/effects/FilmGrainEffect.h"
#include "engine/input/Input.h"
#include "game/level/NightVisionKey.h"
#include "game/level/Screamslow.h"
#include "game/level/flydistance.h"
#include "game/level/intensitylight.h"
#include "game/level/nightvision.h"
#include "game/level/thunder.h"

namespace level::test {
namespace {

// Shared ground for the lightning, lamp, hover and scream tests. A test builds its objects in the
// fixture's world and then steps that world frame by frame, so each check sees the state a frame
// has left behind.
class AtmosphereTest : public LevelFixture {
protected:
    // Puts the light and its thunder script on one object and returns just the light, because the
    // tests judge the script by what it does to the light. The range is set before the caller runs
    // a frame, so the first frame already uses it.
    engine::Light& Lightning(float min, float max) {
        engine::GameObject& go = world.CreateObject("Lightning");
        engine::Light& light = go.AddComponent<engine::Light>();
        thunder& t = go.AddComponent<thunder>();
        t.minIntensity = min;
        t.maxIntensity = max;
        return light;
    }
    /// Game times (s) of the frames after which the light was on, over `seconds`.
    std::vector<double> LitFrames(const engine::Light& light, float seconds) {
        std::vector<double> lit;
        // The cast drops a partial frame at the end, so the run may fall short of the given
        // seconds by up to a step. Callers pick lengths a few seconds past the last mark they
        // need.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            // The light is sampled after the frame, so a stored time belongs to the frame that has
            // just changed the light, not to the one before it.
            Frames(1);
            if (light.enabled()) lit.push_back(Now());
        }
        return lit;
    }
};

// With a range of 0.25 to 0.5 the intensity can never reach 6, so a flash comes from the minute
// mark alone and ends on the following frame.
TEST_F(AtmosphereTest, LightningWithTheDefaultRangeIsOnOnlyForTheFrameOfEachMinuteMark) {
    engine::Light& light = Lightning(0.25f, 0.5f);
    // 185 s takes in the marks at 60, 120 and 180 s and stops well before 240 s, which is why
    // three lit frames are expected.
    const std::vector<double> lit = LitFrames(light, 185.0f);
    // Off on the first frame; each 60 s mark switches it on for one frame, the next frame's
    // noise (far below 6) switches it off again.
    ASSERT_EQ(lit.size(), 3u);
    for (std::size_t i = 0; i < lit.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 0 stands for 60 s, 1 for 120 s and 2 for 180 s. The one and a half steps of slack
        // let a mark be noticed on the first frame at or just past it.
        EXPECT_NEAR(lit[i], 60.0 * static_cast<double>(i + 1), 1.5 * kStep);
    }
    EXPECT_GE(light.intensity, 0.25f);
    EXPECT_LE(light.intensity, 0.5f);
}

TEST_F(AtmosphereTest, LightningWhoseRangeReachesTheThresholdFlashesWhileTheNoiseStaysHigh) {
    // From 0 to 20 the light stays on while the noise keeps it at 6 or more (noise >= 0.3),
    // which it does for a stretch after the mark, then the first low value ends the flash.
    engine::Light& light = Lightning(0.0f, 20.0f);
    // One frame runs before sampling starts, so the light's state as created is not recorded as a
    // flash.
    Frames(1);
    std::vector<double> lit = LitFrames(light, 125.0f);
    // Samples before 59.9 s are dropped so that front() is the first lit frame at the 60 s mark.
    // The cut lies 0.1 s early so that a frame landing a hair under 60 is kept.
    lit.erase(std::remove_if(lit.begin(), lit.end(), [](double t) { return t < 59.9; }), lit.end());
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(lit.empty());
    EXPECT_NEAR(lit.front(), 60.0, 1.5 * kStep) << "the first chance comes at the first mark";
    EXPECT_GT(lit.size(), 1u) << "a flash lasts while the intensity stays at 6 or more";
    EXPECT_GE(light.intensity, 0.0f);
    EXPECT_LE(light.intensity, 20.0f);
}

// Both lamps get the same range, 1 to 3, so a difference between them cannot come from their
// settings and must come from the noise each one follows.
TEST_F(AtmosphereTest, LampsDriftInsideTheirRangeEachOnItsOwnSeed) {
    engine::GameObject& a = world.CreateObject("LampA");
    engine::Light& lightA = a.AddComponent<engine::Light>();
    intensitylight& lampA = a.AddComponent<intensitylight>();
    lampA.minIntensity = 1.0f;
    lampA.maxIntensity = 3.0f;
    engine::GameObject& b = world.CreateObject("LampB");
    engine::Light& lightB = b.AddComponent<engine::Light>();
    intensitylight& lampB = b.AddComponent<intensitylight>();
    lampB.minIntensity = 1.0f;
    lampB.maxIntensity = 3.0f;

    // A set keeps equal values once, so its size is the number of distinct brightnesses seen, not
    // the number of frames.
    std::set<float> seenA;
    int apart = 0;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        ASSERT_GE(lightA.intensity, 1.0f);
        ASSERT_LE(lightA.intensity, 3.0f);
        seenA.insert(lightA.intensity);
        // An exact comparison is enough here. The check below asks for more than 500 differing
        // frames out of 600, which leaves room for up to 99 frames where the two happen to meet.
        if (lightA.intensity != lightB.intensity) ++apart;
    }
    EXPECT_GT(seenA.size(), 100u) << "the lamp flickers, it does not hold one brightness";
    EXPECT_GT(apart, 500) << "two lamps drawn different seeds do not flicker in step";
    EXPECT_TRUE(lightA.enabled()) << "a lamp never goes out";
}

TEST_F(AtmosphereTest, AHoverFollowsTheNoiseAndIsIdleWithoutAnAgent) {
    engine::GameObject& flyer = world.CreateObject("Flyer");
    engine::NavMeshAgent& agent = flyer.AddComponent<engine::NavMeshAgent>();
    flyer.AddComponent<flydistance>();
    engine::GameObject& bare = world.CreateObject("NoAgent");
    // The second object has the script but no agent. It runs through the same 300 frames, and the
    // test passes only if the script copes with having nothing to move.
    bare.AddComponent<flydistance>();
    std::set<float> heights;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        // The bounds are the script's own defaults, -0.05 and 5, since the test sets no range.
        // They must change together with those in the data model test.
        ASSERT_GE(agent.baseOffset, -0.05f);
        ASSERT_LE(agent.baseOffset, 5.0f);
        heights.insert(agent.baseOffset);
    }
    EXPECT_GT(heights.size(), 50u);
}

// Builds a complete night-vision setup: scene ambience, a camera with its grain effect, a
// flashlight, a click object and the switch itself. Tests start from the daylight state, with the
// flashlight on, grain and click off and the ambient light at 0.3 grey.
class NightVisionTest : public AtmosphereTest {
protected:
    NightVisionTest() {
        world.CreateObject("Look").AddComponent<engine::RenderSettings>().ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
        camera.AddComponent<engine::Camera>();
        grain = &camera.AddComponent<effects::FilmGrainEffect>();
        grain->SetEnabled(false);
        click.SetActive(false);
        vision = &switcher.AddComponent<nightvision>();
        // Enabling the component is what toggles the view, so it starts disabled. Otherwise the
        // settling frame below could count as a toggle and every expectation after it would be
        // reversed.
        vision->SetEnabled(false);
        vision->flashlight = flashlightObject;
        vision->noise = camera;
        vision->noiseclick = click;
        Frames(1);
    }
    // Enables the switch and gives it a frame to act. It relies on the switch having disabled
    // itself after the previous use; on a component that is still enabled, the call would be no
    // change of state.
    void Toggle() {
        vision->SetEnabled(true);
        Frames(1);
    }
    engine::Color Ambient() const { return world.FindObjectOfType<engine::RenderSettings>()->ambientLight; }
    // An effect the camera does not have counts as off, so the question can be asked before night
    // vision has ever been used.
    bool EffectOn(std::string_view shader) const {
        const engine::ScreenEffect* e = camera.GetComponent<engine::Camera>()->FindEffect(shader);
        return e != nullptr && e->enabled;
    }

    // These references are bound by their initialisers, in the order written, before the
    // constructor body runs. The body can therefore hand them to the switch.
    engine::GameObject& flashlightObject = world.CreateObject("Flashlight");
    engine::GameObject& camera = world.CreateObject("Camera");
    engine::GameObject& click = world.CreateObject("NoiseClick");
    engine::GameObject& switcher = world.CreateObject("NightVision");
    effects::FilmGrainEffect* grain = nullptr;
    nightvision* vision = nullptr;
};

TEST_F(NightVisionTest, EachEnablingTradesTheFlashlightForAGreenGrainyViewAndBack) {
    struct Expect {
        bool flashlight, grain, click;
        engine::Color ambient;
    };
    // Three steps rather than two, to show that the cycle starts again. Switching off leaves the
    // ambient light black, not the 0.3 grey the fixture began with.
    const Expect steps[] = {
        {false, true, true, {0.0f, 1.0f, 0.0f, 1.0f}},
        {true, false, false, {0.0f, 0.0f, 0.0f, 1.0f}},
        {false, true, true, {0.0f, 1.0f, 0.0f, 1.0f}},
    };
    int n = 0;
    for (const Expect& e : steps) {
        SCOPED_TRACE(++n);
        Toggle();
        EXPECT_EQ(flashlightObject.activeSelf(), e.flashlight);
        EXPECT_EQ(grain->enabled(), e.grain);
        EXPECT_EQ(click.activeSelf(), e.click);
        EXPECT_EQ(Ambient(), e.ambient);
        // The tint has no column of its own in the table; it goes on and off together with the
        // grain, so that column serves for both.
        EXPECT_EQ(EffectOn(engine::effects::kTint), e.grain) << "the view is tinted through the camera's effects";
        EXPECT_EQ(EffectOn(engine::effects::kGrain), e.grain);
        EXPECT_FALSE(vision->enabled()) << "the switch turns itself off so the next enabling toggles";
    }
    // The last step leaves night vision on, so the effect strengths are read while they are in
    // use.
    const engine::Camera& cam = *camera.GetComponent<engine::Camera>();
    EXPECT_GT(cam.GetEffectFloat(std::string(engine::effects::kTint), "_Strength"), 0.0f);
    EXPECT_GT(cam.GetEffectFloat(std::string(engine::effects::kGrain), "_Amount"), 0.0f);
}

// The camera and click object stay assigned here, so the missing flashlight alone is what holds
// back the whole change, ambient light included.
TEST_F(NightVisionTest, WithoutAFlashlightItOnlySwitchesItselfOff) {
    vision->flashlight = nullptr;
    Toggle();
    EXPECT_FALSE(vision->enabled());
    EXPECT_FALSE(grain->enabled());
    EXPECT_FALSE(click.activeSelf());
    EXPECT_EQ(Ambient(), (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_FALSE(EffectOn(engine::effects::kTint));
}

TEST_F(NightVisionTest, EachPressOfTheNightVisionKeyToggles) {
    engine::Input& keys = world.AddSubsystem<engine::Input>();
    switcher.AddComponent<NightVisionKey>();
    Frames(2);
    EXPECT_TRUE(flashlightObject.activeSelf()) << "no press, no change";
    // The button is down for one frame and up for five. A second toggle in the released frames
    // would flip the state back and fail the check, and the release makes the next round a new
    // press.
    for (bool dark : {true, false, true}) {
        keys.SetButton("Night Vision", true);
        Frames(1);
        keys.SetButton("Night Vision", false);
        Frames(5);
        EXPECT_EQ(flashlightObject.activeSelf(), !dark) << "one toggle per press, not per frame held";
        EXPECT_EQ(EffectOn(engine::effects::kTint), dark);
    }
}

TEST_F(AtmosphereTest, TheScreamFollowsTheTimeScaleAndLivesTenSeconds) {
    engine::GameObject& go = world.CreateObject("Scream");
    engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
    go.AddComponent<Screamslow>();
    // The reference reads as null once the object is destroyed, which is how the wait below
    // notices the end of the scream.
    const engine::Ref<engine::GameObject> scream = go;
    Frames(1);
    // The scales end at 1, so the long wait that follows runs at normal speed.
    for (float scale : {0.3f, 0.5f, 1.0f}) {
        SCOPED_TRACE(scale);
        world.time().timeScale = scale;
        Frames(1);
        // An exact comparison, because the pitch is the time scale itself with no easing toward
        // it.
        EXPECT_EQ(source.pitch, scale) << "the pitch is back the frame the scale is";
    }
    const double born = Now();
    // The 12 s limit lies beyond the expected ten, so a scream that never ends stops the wait and
    // then fails the null check instead of hanging the test.
    RunUntil([&] { return scream == nullptr; }, 12.0f);
    EXPECT_EQ(scream, nullptr);
    EXPECT_NEAR(Now() - born, 10.0, 2 * kStep);
}

}  // namespace
}  // namespace level::test
