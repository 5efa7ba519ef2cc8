// Recordings of window sessions: what the recorder keeps (changes of the fed controls only, taps
// as clicks on the buttons they reached, the script's actions, frame lengths), and, under a
// virtual display, a walk through the House recorded in the window and played back there: the
// last frame is the same picture, pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Recording.h"
#include "app/desktop/WindowRecording.h"
#include "engine/core/Core.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "tests/desktop/SmokeRun.h"

namespace desktop {
namespace {

using Kind = app::RecordedInput::Kind;

TEST(WindowRecorderTest, KeepsChangesOfTheControlsTapsOnButtonsAndFrameLengths) {
    engine::World world;
    engine::GameObject& quit = world.CreateObject("Quit");
    quit.AddComponent<engine::Button>();

    WindowRecorder recorder{app::Recording{}};
    recorder.Screen(0, 1280, 720);
    recorder.Fed(0, "Fire", false, 0.0f);      // never held: nothing to keep
    recorder.Fed(0, "Mouse X", std::nullopt, 0.0f);
    recorder.Fed(1, "Fire", true, 0.0f);
    recorder.Fed(2, "Fire", true, 0.0f);       // still held
    recorder.Fed(2, "Mouse X", std::nullopt, 0.5f);
    recorder.Fed(3, "Mouse X", std::nullopt, 0.5f);
    recorder.Screen(3, 1280, 720);             // the same size
    engine::UiClick onButton;
    onButton.element = quit;
    onButton.button = quit.GetComponent<engine::Button>();
    recorder.Tap(3, 0.05, onButton);
    recorder.Tap(3, 0.05, engine::UiClick{});  // a tap on nothing did nothing
    engine::UiClick onGui;
    onGui.gui = "MENU";
    recorder.Tap(4, 0.07, onGui);
    recorder.Fed(9, "Fire", false, 0.0f);     // after the last frame: dropped
    for (double s : {0.016, 0.017, 0.02, 0.015, 0.016}) recorder.FrameLasted(s);

    const app::Recording r = std::move(recorder).Finish(5, false);
    ASSERT_EQ(r.input.size(), 5u);
    EXPECT_EQ(r.input[0].kind, Kind::Screen);
    EXPECT_EQ(r.input[1].kind, Kind::Button);
    EXPECT_EQ(r.input[1].frame, 1);
    EXPECT_EQ(r.input[2].kind, Kind::Axis);
    EXPECT_EQ(r.input[2].value, 0.5f);
    EXPECT_EQ(r.input[3].action["click"], "Quit");
    EXPECT_EQ(r.input[4].action["gui"], "MENU");
    EXPECT_EQ(r.frameSeconds.size(), 5u);
}

class WindowReplaySmokeTest : public test::ScratchFolderTest {
protected:
    WindowReplaySmokeTest() : ScratchFolderTest("game-replay-smoke-") {}

    // Plays the game (with `arguments`) in a small window for its last frame's picture.
    test::Picture Play(const std::string& arguments, const std::string& shot) const {
        const test::Ran ran = test::Shell("env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x480x24' " +
                                          std::string(GAME_PLAY_PROGRAM) + " --mute --size 320x180 --settings " +
                                          (dir / "settings.json").string() + " --screenshot " + (dir / shot).string() +
                                          " " + arguments);
        EXPECT_EQ(ran.status, 0) << ran.output;
        return test::ReadPng(dir / shot);
    }
};

TEST_F(WindowReplaySmokeTest, AWalkRecordedInTheWindowPlaysBackToTheSamePicture) {
    if (!test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    std::ofstream(dir / "walk.json") << R"([
      {"t": 0.1, "click": "Player/HUD/VideoPanel/NoThanks"},
      {"t": 0.2, "axis": "Mouse X", "value": 2.0, "for": 0.2},
      {"t": 0.5, "press": "Forward", "for": 1.0}])";
    const test::Picture recorded =
        Play("House --seed 4 --step 0.0166666667 --frames 100 --store " + (dir / "progress.db").string() +
                 " --script " + (dir / "walk.json").string() + " --record " + (dir / "walk.recording").string(),
             "recorded.png");
    const test::Picture replayed = Play("--replay " + (dir / "walk.recording").string(), "replayed.png");
    ASSERT_EQ(recorded.width, 320u);
    ASSERT_EQ(replayed.width, recorded.width);
    ASSERT_EQ(replayed.height, recorded.height);
    EXPECT_TRUE(replayed.pixels == recorded.pixels) << "the replay draws the recorded frame";
    const app::Recording recording = app::ReadRecording(dir / "walk.recording");
    EXPECT_EQ(recording.frames, 100);
    EXPECT_EQ(recording.seed, 4u);
}

}  // namespace
}  // namespace desktop
