// The settings through a window session: applied to the mixer, the controls and the window as
// they change, and kept in the file once the screen closes with something changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/desktop/InputFeeder.h"
#include "app/desktop/KeyMap.h"
#include "app/desktop/PlayerSettings.h"
#include "app/desktop/SettingsFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class PlayerSettingsTest : public ::testing::Test {
protected:
    PlayerSettingsTest() {
        std::random_device rd;
        // Only a name is made here, with a random part that keeps runs apart; the folder appears
        // when something is saved or a test creates it.
        dir = fs::temp_directory_path() / ("player-settings-" + std::to_string(rd()));
        targets.audio = &audio;
        targets.feeder = &feeder;
        targets.setFullscreen = [this](bool on) {
            switches.push_back(on);
            return displayAgrees;
        };
    }
    // remove_all does nothing when the folder was never created, so tests that save nothing need
    // no special case.
    ~PlayerSettingsTest() override { fs::remove_all(dir); }

    // Clicks a control of the open screen as the mouse would.
    static void Click(PlayerSettings& player, const std::string& id) {
        engine::UiContext context;
        context.canvas = engine::FitCanvas(1280, 720);
        // The layout comes before the look-up, so the centre belongs to the canvas of this click.
        player.screen().LayOut(context, std::nullopt);
        const std::optional<engine::Vec2> at = player.screen().CentreOf(id);
        // A failed ASSERT leaves only this helper, so the calling test runs on after it.
        ASSERT_TRUE(at) << id;
        player.screen().MouseDown(*at);
        player.screen().MouseUp();
    }
    // "Mouse X" after the mouse moved 10 pixels right.
    float LookAfterTenPixels() {
        input.SetCursorLocked(true);  // in play: the mouse looks (a free cursor only points)
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.xrel = 10;
        // The motion passes from event to feeder to input, and the axis is read only after a frame
        // has run.
        feeder.OnEvent(motion);
        feeder.Feed(input);
        world.RunFrame(1.0f / 60.0f);
        return input.GetAxisRaw("Mouse X");
    }

    fs::path dir;
    engine::AudioSystem audio;
    engine::World world;
    // Refers to the subsystem inside world, so world has to stay declared above it.
    engine::Input& input = world.AddSubsystem<engine::Input>();
    InputFeeder feeder;
    SettingsTargets targets;
    std::vector<bool> switches;
    bool displayAgrees = true;
};

TEST_F(PlayerSettingsTest, TheFirstFollowAppliesEverythingAndLaterOnesWhatChanged) {
    Settings loaded;
    loaded.musicVolume = 0.25f;
    loaded.mouseSensitivity = 2.0f;
    loaded.keys = {{"Jump", SDL_SCANCODE_J}};
    PlayerSettings player(dir / "settings.json", loaded, false);
    EXPECT_TRUE(player.Follow(targets).empty());
    EXPECT_EQ(audio.gains().music, 0.25f);
    EXPECT_FLOAT_EQ(LookAfterTenPixels(), 2.0f * 10 * kMouseAxisPerPixel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // J has no action in the key table, so Jump being held can come only from the loaded choice.
    key.key.keysym.scancode = SDL_SCANCODE_J;
    feeder.OnEvent(key);
    EXPECT_TRUE(feeder.Held("Jump")) << "the player's key";
    EXPECT_TRUE(switches.empty()) << "the window opened as the settings want";

    player.screen().Open();
    Click(player, "effectsVolume-");
    Click(player, "invertLook");
    EXPECT_TRUE(player.Follow(targets).empty());
    EXPECT_FLOAT_EQ(audio.gains().effects, 0.95f) << "heard at once, the screen still open";
    EXPECT_TRUE(player.applied().invertLook);
    EXPECT_FALSE(fs::exists(dir / "settings.json")) << "kept only when the screen closes";
}

TEST_F(PlayerSettingsTest, ClosingTheScreenKeepsWhatChangedOnce) {
    const fs::path file = dir / "settings.json";
    PlayerSettings player(file, Settings{}, false);
    player.Follow(targets);
    player.screen().Open();
    player.screen().Close();
    player.Follow(targets);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";

    player.screen().Open();
    Click(player, "fieldOfView+");
    Click(player, "back");
    EXPECT_TRUE(player.Follow(targets).empty());
    EXPECT_FLOAT_EQ(LoadSettings(file).settings.fieldOfView, 61.0f);
    // The file is removed so that a second write would show: if Follow saved again without a new
    // change, it would be back.
    fs::remove(file);
    player.Follow(targets);
    EXPECT_FALSE(fs::exists(file)) << "written once";

    // The game ends with the screen open: what changed is kept all the same.
    player.screen().Open();
    Click(player, "fieldOfView+");
    // The true tells Follow that the game ends; with the screen still open, a plain Follow would
    // not write. The 62 also shows that the 61 lived on in memory after its file was removed.
    player.Follow(targets, true);
    EXPECT_FLOAT_EQ(LoadSettings(file).settings.fieldOfView, 62.0f);
}

TEST_F(PlayerSettingsTest, FullscreenSwitchesTheWindowAndARefusalIsOneLine) {
    PlayerSettings player(dir / "settings.json", Settings{}, false);
    player.Follow(targets);
    player.screen().Open();
    // Has to be set before Follow, since that is where the callback runs; the click only changes
    // the screen's setting.
    displayAgrees = false;
    Click(player, "fullscreen");
    const std::vector<std::string> problems = player.Follow(targets);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "the display would not go fullscreen");
    EXPECT_FALSE(player.applied().fullscreen);
    EXPECT_FALSE(player.screen().settings().fullscreen) << "the screen shows the window as it is";
    EXPECT_TRUE(player.Follow(targets).empty()) << "one line, not one a frame";

    displayAgrees = true;
    // The refusal put the screen's setting back to off, so this click asks for fullscreen again.
    // Both logged requests are therefore true, and the quiet Follow in between added none.
    Click(player, "fullscreen");
    EXPECT_TRUE(player.Follow(targets).empty());
    EXPECT_TRUE(player.applied().fullscreen);
    EXPECT_EQ(switches, (std::vector<bool>{true, true}));
    player.Follow(targets);
    EXPECT_EQ(switches.size(), 2u) << "no switch without a change";
}

TEST_F(PlayerSettingsTest, AFileThatCannotBeWrittenIsOneLineAndTheGameGoesOn) {
    fs::create_directories(dir);
    // A regular file takes the folder's name, so no folder can be made there and the save has to
    // fail. The temporary stream closes at the end of the statement.
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    PlayerSettings player(dir / "blocked" / "settings.json", Settings{}, false);
    player.Follow(targets);
    player.screen().Open();
    Click(player, "masterVolume-");
    player.screen().Close();
    const std::vector<std::string> problems = player.Follow(targets);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("the settings were not kept: ")) << problems[0];
    EXPECT_FLOAT_EQ(audio.gains().master, 0.95f) << "applied all the same";
}

}  // namespace
}  // namespace desktop
