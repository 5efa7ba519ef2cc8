// The real program for a few frames: in a window under a virtual display (Xvfb), where the menu
// must come out with its texts, and with no display at all, where it falls back to a headless run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/desktop/SmokeRun.h"

namespace {

namespace fs = std::filesystem;
using desktop::test::Ran;
using desktop::test::Shell;

class WindowSmokeTest : public desktop::test::ScratchFolderTest {
protected:
    WindowSmokeTest() : ScratchFolderTest("game-play-smoke-") {}
    // The program with a store and settings of its own, silent; the sanitizers' leak check is
    // left to the unit tests (the system's GL and font libraries keep memory to the end).
    std::string Program(const std::string& args) const {
        return "env ASAN_OPTIONS=detect_leaks=0 " + std::string(GAME_PLAY_PROGRAM) + " --mute --seed 1 --store " +
               (dir / "progress.db").string() + " --settings " + (dir / "settings.json").string() + " " + args;
    }
    // The first line the program printed.
    static std::string FirstLine(const std::string& output) { return output.substr(0, output.find('\n')); }
};

TEST_F(WindowSmokeTest, TheMenuDrawsItsTextsInAWindow) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    const fs::path shot = dir / "menu.png";
    const Ran ran = Shell("xvfb-run -a -s '-screen 0 1280x720x24' " + Program("Menu --frames 20 --screenshot " + shot.string()));
    ASSERT_EQ(ran.status, 0) << ran.output;
    EXPECT_TRUE(FirstLine(ran.output).starts_with("Playing in a window: scene \"Menu\", seed 1")) << ran.output;

    const desktop::test::Picture image = desktop::test::ReadPng(shot);
    ASSERT_FALSE(image.pixels.empty()) << "no screenshot";
    const std::vector<png_byte>& pixels = image.pixels;
    EXPECT_EQ(image.width, 1280u);
    EXPECT_EQ(image.height, 720u);
    // The background is nearly black; the menu's white texts make plenty of bright pixels.
    std::size_t bright = 0;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200) ++bright;
    }
    EXPECT_GT(bright, 1000u) << "the menu's texts are missing";
}

TEST_F(WindowSmokeTest, WithoutADisplayItPlaysHeadless) {
    const Ran ran = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Program("Menu --frames 5"));
    ASSERT_EQ(ran.status, 0) << ran.output;
    EXPECT_NE(ran.output.find("playing headless"), std::string::npos) << ran.output;
    EXPECT_NE(ran.output.find("scene \"Menu\" loaded"), std::string::npos) << ran.output;
    // The first line says what happens; nothing claims a window first.
    EXPECT_TRUE(FirstLine(ran.output).starts_with("No window (no display")) << ran.output;
    EXPECT_NE(FirstLine(ran.output).find("playing headless: scene \"Menu\" for 5 frames"), std::string::npos) << ran.output;
    EXPECT_EQ(ran.output.find("Playing in a window"), std::string::npos) << ran.output;
}

TEST_F(WindowSmokeTest, AScreenshotWithoutAWindowIsAnError) {
    const fs::path shot = dir / "none.png";
    for (const std::string& how : {std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + Program("Menu --frames 5 --screenshot " + shot.string()),
                                   Program("Menu --headless --frames 5 --screenshot " + shot.string())}) {
        const Ran ran = Shell(how);
        EXPECT_EQ(ran.status, 2) << ran.output;
        EXPECT_NE(ran.output.find("--screenshot needs a window"), std::string::npos) << ran.output;
        EXPECT_EQ(ran.output.find("scene \"Menu\" loaded"), std::string::npos) << "no headless run instead: " << ran.output;
        EXPECT_FALSE(fs::exists(shot));
    }
}

TEST_F(WindowSmokeTest, SdlsOffscreenDriverNeedsNoDisplay) {
    const fs::path shot = dir / "offscreen.png";
    const Ran ran = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                          Program("Menu --frames 5 --screenshot " + shot.string()));
    if (ran.output.starts_with("game_play: --screenshot needs a window")) {
        GTEST_SKIP() << "SDL here has no offscreen OpenGL: " << ran.output;
    }
    ASSERT_EQ(ran.status, 0) << ran.output;
    EXPECT_TRUE(FirstLine(ran.output).starts_with("Playing in a window")) << ran.output;
    EXPECT_EQ(desktop::test::ReadPng(shot).width, 1280u);
}

TEST_F(WindowSmokeTest, WithoutASoundDeviceOneLineAndNoneOfTheDriversOwn) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    // Without --mute: the machine's default device, or none. Either way the drivers stay quiet.
    std::string program = Program("Menu --frames 5");
    program.replace(program.find(" --mute"), 7, "");
    const Ran ran = Shell("env -u ALSOFT_LOGLEVEL xvfb-run -a -s '-screen 0 1280x720x24' " + program);
    ASSERT_EQ(ran.status, 0) << ran.output;
    for (const char* chatter : {"ALSA lib", "AL lib", "[ALSOFT]", "jack", "pulse"}) {
        EXPECT_EQ(ran.output.find(chatter), std::string::npos) << chatter << " in:\n" << ran.output;
    }
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = ran.output.find("playing without sound", at)) != std::string::npos; ++at) ++lines;
    EXPECT_LE(lines, 1u) << ran.output;
}

TEST_F(WindowSmokeTest, TheMenusQuitButtonEndsTheGame) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    std::ofstream(dir / "quit.json") << R"([{"t": 0.1, "click": "Canvas/MainPanel/QuitGame"}])";
    const Ran ran = Shell("xvfb-run -a -s '-screen 0 1280x720x24' " +
                          Program("Menu --frames 600 --step 0.0166667 --script " + (dir / "quit.json").string()));
    ASSERT_EQ(ran.status, 0) << ran.output;
    const std::size_t at = ran.output.find("Played ");
    ASSERT_NE(at, std::string::npos) << ran.output;
    const long frames = std::stol(ran.output.substr(at + 7));
    EXPECT_GE(frames, 5) << ran.output;
    EXPECT_LE(frames, 7) << "the game ends at the click, not after 600 frames: " << ran.output;
}

}  // namespace
