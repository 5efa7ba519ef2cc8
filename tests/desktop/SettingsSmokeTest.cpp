// The settings screen in the real window, under a virtual display (Xvfb): opened from the main
// menu's "设置" button by a script, drawn over the menu, at the window's shapes. Skipped where
// xvfb-run or xauth is missing.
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
using desktop::test::Picture;
using desktop::test::Ran;
using desktop::test::Shell;

class SettingsSmokeTest : public desktop::test::ScratchFolderTest {
protected:
    SettingsSmokeTest() : ScratchFolderTest("game-settings-smoke-") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        std::ofstream(dir / "open.json") << R"([{"t": 0.2, "click": "Canvas/MainPanel/Settings"}])";
    }

    // The menu for 30 frames at a window size, with or without the settings opened by the script.
    Picture Menu(const std::string& size, bool openSettings, std::string& output) const {
        const fs::path shot = dir / "shot.png";
        fs::remove(shot);
        const Ran ran = Shell("env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1920x1080x24' " +
                              std::string(GAME_PLAY_PROGRAM) + " Menu --mute --seed 1 --size " + size + " --store " +
                              (dir / "progress.db").string() + " --settings " + (dir / "settings.json").string() +
                              " --frames 30 --step 0.0166667" +
                              (openSettings ? " --script " + (dir / "open.json").string() : std::string()) +
                              " --screenshot " + shot.string());
        output = ran.output;
        EXPECT_EQ(ran.status, 0) << ran.output;
        return desktop::test::ReadPng(shot);
    }

};

bool Near(const std::vector<int>& pixel, const std::vector<int>& expected, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
    }
    return true;
}

TEST_F(SettingsSmokeTest, TheMenusButtonOpensTheScreenOverTheMenuAtEveryShape) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    struct Case {
        const char* size;
        float scale, left, top;  // how the 1280 × 720 canvas sits in the window
    };
    for (const Case& c : {Case{"1280x720", 1.0f, 0.0f, 0.0f}, Case{"960x720", 0.75f, 0.0f, 90.0f},
                          Case{"1680x720", 1.0f, 200.0f, 0.0f}}) {
        SCOPED_TRACE(c.size);
        auto at = [&](const Picture& p, float x, float y) {
            return p.At(static_cast<unsigned>(c.left + x * c.scale), static_cast<unsigned>(c.top + y * c.scale));
        };
        std::string output;
        const Picture menu = Menu(c.size, false, output);
        const Picture open = Menu(c.size, true, output);
        ASSERT_FALSE(menu.pixels.empty());
        ASSERT_FALSE(open.pixels.empty()) << output;
        EXPECT_EQ(output.find("settings asked for"), std::string::npos) << "the window has a settings screen: " << output;
        // The main menu's first button (canvas 220, 120 from the top left) is under the panel.
        EXPECT_FALSE(Near(at(menu, 222, 98), {23, 26, 33}, 4)) << "the menu's button face without the screen";
        EXPECT_TRUE(Near(at(open, 222, 98), {23, 26, 33}, 4)) << "the panel covers the menu";
        // The master volume's bar is full, in the bar's red.
        EXPECT_TRUE(Near(at(open, 480, 200), {184, 66, 56}, 6));
        // Outside the panel the menu is dimmed.
        const std::vector<int> plain = at(menu, 60, 360);
        const std::vector<int> dimmed = at(open, 60, 360);
        EXPECT_LT(dimmed[0] + dimmed[1] + dimmed[2], plain[0] + plain[1] + plain[2] + 1);
        // The screen's texts: plenty of bright pixels inside the panel.
        std::size_t bright = 0;
        for (unsigned y = 0; y < open.height; ++y) {
            for (unsigned x = 0; x < open.width; ++x) {
                const std::vector<int> p = open.At(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++bright;
            }
        }
        EXPECT_GT(bright, static_cast<std::size_t>(2000 * c.scale * c.scale)) << "the screen's texts are missing";
    }
    EXPECT_FALSE(fs::exists(dir / "settings.json")) << "nothing changed: nothing is written";
}

}  // namespace
