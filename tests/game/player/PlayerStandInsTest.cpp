// The player-side stand-ins the player component relies on: the health text and its colours,
// the fade overlay a spawned copy runs, the camera control's way to the player, and the sights'
// zoomed flag.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/LevelLoadFade.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Exercises small player components one at a time on hand-built objects, without loading a level.
// Tests attach the component, run a number of fixed frames through Frames and read back public
// fields or the UI element it drives. Several tests deliberately call a component before its first
// frame, because other code may use it that early. This step is the time unit behind the frame
// counts: 60 frames make one second, so changing it shifts the durations the fade tests expect.
constexpr float kStep = 1.0f / 60.0f;

class StandInTest : public game::test::GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    engine::World world;
};

TEST_F(StandInTest, HealthTextShowsTheValueAndKeepsItsOwnColourForLater) {
    engine::GameObject& go = world.CreateObject("Health");
    auto& text = go.AddComponent<engine::Text>();
    // The own colour differs from both yellow and red, so getting it back at the end cannot be a
    // leftover of a warning colour.
    const engine::Color own{0.1f, 0.6f, 0.9f, 1.0f};
    text.color = own;
    auto& health = go.AddComponent<HealthText>();
    // This frame lets the component start before it is used; the next test covers use without it.
    Frames(1);

    health.ShowValue(35);
    health.SetColor(HealthColor::Yellow);
    EXPECT_EQ(text.text, "35");
    EXPECT_EQ(text.color, engine::kYellow);
    health.SetColor(HealthColor::Red);
    EXPECT_EQ(text.color, engine::kRed);
    health.SetColor(HealthColor::Own);
    EXPECT_EQ(text.color, own) << "the own colour survives the warning colours";
    EXPECT_EQ(health.healthGui, 35);
}

TEST_F(StandInTest, HealthTextUsedBeforeItStartsStillFindsItsText) {
    engine::GameObject& go = world.CreateObject("Health");
    auto& text = go.AddComponent<engine::Text>();
    auto& health = go.AddComponent<HealthText>();
    // No frame has run yet, so the component must find its Text on demand. It must also note the
    // text's colour before painting it red, or Own would later bring back red in place of the
    // untouched white.
    health.SetColor(HealthColor::Red);
    health.ShowValue(7);
    Frames(1);
    health.SetColor(HealthColor::Own);
    EXPECT_EQ(text.text, "7");
    EXPECT_EQ(text.color, engine::kWhite);
}

TEST_F(StandInTest, ASpawnedFadeDarkensTheScreenOverTwoAndAHalfSeconds) {
    // The fade is set up on a template and only the instantiated copy is watched, which is how a
    // spawned overlay comes into being.
    engine::GameObject& source = world.CreateTemplate("Fade");
    source.AddComponent<engine::Image>().color = engine::kClear;
    source.AddComponent<LevelLoadFade>();
    engine::GameObject& copy = world.Instantiate(source);
    auto* image = copy.GetComponent<engine::Image>();
    auto* fade = copy.GetComponent<LevelLoadFade>();
    Frames(1);
    // One frame is 1/60 s of a 2.5 s fade, an alpha of about 0.007, so the overlay must begin
    // almost clear.
    EXPECT_LT(image->color.a, 0.05f);

    // Together with the first frame about 1.27 s have passed, and 1.27 / 2.5 is roughly 0.51,
    // inside the tolerance of 0.02.
    Frames(75);  // 1.25 s
    EXPECT_NEAR(fade->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    // The fade runs on scaled time: a second of frames at scale 0 must not add to the alpha.
    world.time().timeScale = 0.0f;
    Frames(60);
    EXPECT_NEAR(fade->alpha, 0.5f, 0.02f) << "a paused game holds the fade";
    world.time().timeScale = 1.0f;
    // The unpaused frames now total about 2.6 s, a little more than the fade length, so the alpha
    // must stop at exactly 1 and not run past it.
    Frames(80);
    EXPECT_EQ(fade->alpha, 1.0f);
    EXPECT_EQ(image->color, engine::kBlack);
}

TEST_F(StandInTest, AFadeStartedRightAfterSpawningRunsOnce) {
    engine::GameObject& source = world.CreateTemplate("Fade");
    source.AddComponent<engine::Image>();
    // The component's own length is 10 s while the call below asks for 1 s. If the first frame
    // began the fade anew at its own length, alpha would be near 0.1 after 61 frames instead of 1.
    source.AddComponent<LevelLoadFade>().fadeLength = 10.0f;
    engine::GameObject& copy = world.Instantiate(source);
    auto* fade = copy.GetComponent<LevelLoadFade>();
    fade->StartFade(engine::kBlack, 1.0f, false);
    Frames(61);
    EXPECT_EQ(fade->alpha, 1.0f) << "the start does not restart it at its own length";
    // With true as the last argument the fade runs the other way, from full to clear, and the same
    // component can be used again after finishing. The 61st frame gives a margin over the
    // one-second length.
    fade->StartFade(engine::kBlack, 1.0f, true);
    Frames(61);
    EXPECT_EQ(fade->alpha, 0.0f);
    EXPECT_EQ(copy.GetComponent<engine::Image>()->color.a, 0.0f);
}

TEST_F(StandInTest, CameraControlFindsThePlayerAboveItBeforeAnythingStarts) {
    engine::GameObject& playerObject = world.CreateObject("Player");
    auto& walker = playerObject.AddComponent<FPSRigidBodyWalker>();
    auto& fps = playerObject.AddComponent<progress::FPSPlayer>();
    // The camera is made a child of the player because the control looks for the player among the
    // objects above it. The player's components are already in place at that point.
    engine::GameObject& view = world.CreateObject("Main Camera", &playerObject.transform());
    auto& control = view.AddComponent<CameraControl>();
    // No frame has run, so the references must be filled in as soon as the component is added.
    EXPECT_EQ(control.playerObj.get(), &playerObject);
    EXPECT_EQ(control.FPSPlayerComponent.get(), &fps);
    EXPECT_EQ(control.FPSWalkerComponent.get(), &walker);
}

TEST_F(StandInTest, TheSightsRiseWhileTheZoomInputIsHeldWithAWeaponThatAims) {
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    playerObject.AddComponent<InputControl>();
    auto& fps = playerObject.AddComponent<progress::FPSPlayer>();
    auto& sights = playerObject.AddComponent<Ironsights>();
    engine::GameObject& gun = world.CreateObject("Gun");
    // The gun is never activated. The sights read its flags through the pointer they are given, so
    // aiming can be tested without a working weapon.
    gun.SetActive(false);
    auto& weapon = gun.AddComponent<weapons::WeaponBehavior>();
    Frames(1);

    // The button stays down across the frames below until it is released near the end, so each
    // step changes one condition and the flag must follow within one frame.
    input.SetButton("Zoom", true);
    Frames(1);
    EXPECT_FALSE(fps.zoomed) << "no weapon in hand";
    sights.WeaponBehaviorComponent = &weapon;
    Frames(1);
    EXPECT_TRUE(fps.zoomed);
    // Reloading lowers the sights although the button is still held and the weapon can aim.
    sights.reloading = true;
    Frames(1);
    EXPECT_FALSE(fps.zoomed);
    sights.reloading = false;
    weapon.canZoom = false;
    Frames(1);
    EXPECT_FALSE(fps.zoomed);
    // Aiming is allowed again in the same step that releases the button, which leaves the released
    // button as the only reason for the flag to be false.
    weapon.canZoom = true;
    input.SetButton("Zoom", false);
    Frames(1);
    EXPECT_FALSE(fps.zoomed);
}

TEST_F(StandInTest, TheCrosshairGoesWhileAimingThroughTheSights) {
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    playerObject.AddComponent<InputControl>();
    playerObject.AddComponent<progress::FPSPlayer>();
    auto& sights = playerObject.AddComponent<Ironsights>();
    engine::GameObject& crosshair = world.CreateObject("Crosshair");
    sights.crosshair = &crosshair;
    engine::GameObject& gun = world.CreateObject("Gun");
    gun.SetActive(false);
    auto& weapon = gun.AddComponent<weapons::WeaponBehavior>();
    sights.WeaponBehaviorComponent = &weapon;

    struct Case {
        const char* label;
        bool zoom, showAiming, showZoomed, cursorLocked, shown;
    };
    // The rows run in order on one crosshair, so its state carries over. After each hidden stretch
    // a row expects it shown, which proves that it comes back. From the hip showAiming decides, in
    // the sights showZoomed does, and a free cursor hides the crosshair even when showAiming is
    // set.
    const Case cases[] = {
        {"from the hip", false, true, false, true, true},
        {"through the sights", true, true, false, true, false},
        {"a weapon with a crosshair in its sights", true, true, true, true, true},
        {"a weapon without one from the hip", false, false, false, true, false},
        {"back to the hip", false, true, false, true, true},
        {"the cursor free for a screen's buttons", false, true, false, false, false},
        {"in play again", false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        weapon.showAimingCrosshair = c.showAiming;
        weapon.showZoomedCrosshair = c.showZoomed;
        input.SetButton("Zoom", c.zoom);
        input.SetCursorLocked(c.cursorLocked);
        Frames(1);
        // The crosshair is hidden by switching its object off, so the object's own active flag is
        // what is read.
        EXPECT_EQ(crosshair.activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace player
