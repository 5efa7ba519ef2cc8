// The main camera's screen effects in the real window, under a virtual display (Xvfb): a small
// scene (a wall filling the view) drawn with different effect lists, read back from the
// screenshot. Skipped where xvfb-run or xauth is missing.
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

// Play passes this size to the program and the tests compare it with the width of the picture read
// back, so a run that left no usable screenshot stops there. It has to fit the 640x480 virtual
// screen that Play asks for.
constexpr unsigned kWidth = 320;
constexpr unsigned kHeight = 180;

// Each test calls Play once or more. Every call rewrites the same scene file, runs the program
// afresh and returns the last frame, so calls share the scratch folder but no picture.
class ScreenEffectsSmokeTest : public desktop::test::ScratchFolderTest {
protected:
    ScreenEffectsSmokeTest() : ScratchFolderTest("game-effects-smoke-") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        MakeLabContent();
    }

    // Plays the laboratory for a few frames with the main camera's effects (a JSON list) and reads
    // back the last frame; `output` gets what the program printed.
    Picture Play(const std::string& effects, std::string& output) const {
        // The effects text is pasted in unescaped, so it has to be a complete JSON array. The
        // stream is a temporary that closes at the end of this statement, which puts the whole
        // scene on disk before the program starts.
        std::ofstream(dir / "scenes" / "Lab.json") << R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"effects": )"
                                                  << effects << R"(}}]},
            {"name": "Wall", "position": [0, 0, 5], "scale": [40, 40, 0.1],
             "components": [{"type": "Renderer", "fields": {"materials": [{"color": [0.2, 0.4, 0.8, 1]}]}}]}]})";
        const fs::path shot = dir / "shot.png";
        // Without this, a run that wrote nothing would leave the previous call's picture to be
        // read as its own.
        fs::remove(shot);
        // The store and the settings go into the scratch folder too, so a run neither reads nor
        // changes the player's own files. The -a lets xvfb-run pick a free display number.
        const Ran ran = Shell("env ASAN_OPTIONS=detect_leaks=0 GAME_CONTENT=" + dir.string() +
                              " xvfb-run -a -s '-screen 0 640x480x24' " + GAME_PLAY_PROGRAM +
                              " Lab --mute --seed 1 --size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                              " --store " + (dir / "progress.db").string() + " --settings " + (dir / "settings.json").string() +
                              " --frames 5 --screenshot " + shot.string());
        output = ran.output;
        // An ASSERT cannot be used in a function that returns a value, so a failed run still goes
        // on to ReadPng. The callers' ASSERT on the width is what ends the test.
        EXPECT_EQ(ran.status, 0) << ran.output;
        return desktop::test::ReadPng(shot);
    }

};

// True when every channel is within 3 of the expected value.
bool Near(const std::vector<int>& pixel, const std::vector<int>& expected) {
    // Only the first three channels count; an alpha channel would be ignored.
    for (std::size_t i = 0; i < 3; ++i) {
        // Against an expected 76, a channel of 79 passes and 80 fails.
        if (std::abs(pixel[i] - expected[i]) > 3) return false;
    }
    return true;
}

TEST_F(ScreenEffectsSmokeTest, EnabledEffectsRunInTheCamerasOrderOverTheScene) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    std::string output;
    const Picture plain = Play("[]", output);
    ASSERT_EQ(plain.width, kWidth) << output;
    // The wall's colour is measured from a run without effects instead of computed from the
    // scene's 0.2, 0.4, 0.8, so the cases don't depend on how the renderer shades it.
    const std::vector<int> wall = plain.At(kWidth / 2, kHeight / 2);
    // The cases below expect the wall's colour in the corner as well, which only holds if the wall
    // reaches that far.
    ASSERT_TRUE(Near(plain.At(2, 2), wall)) << "the wall fills the view";
    // 0.299 * 255 is 76.245; adding 0.5 and cutting off the fraction gives 76.
    const int redAsGrey = static_cast<int>(0.299 * 255.0 + 0.5);

    // The two cases with red and grey use the same effects in opposite order and expect 76 grey or
    // pure red, so a fixed or reversed order fails one of them.
    const struct {
        const char* what;
        const char* effects;
        std::vector<int> centre;  // empty: the wall's own colour
        std::vector<int> corner;
    } cases[] = {
        {"a full green tint", R"([{"shader": "Tint", "floats": {"_Strength": 1}, "colors": {"_Color": [0, 1, 0, 1]}}])",
         {0, 255, 0}, {0, 255, 0}},
        {"a full vignette darkens the corners only", R"([{"shader": "Vignette", "floats": {"_Intensity": 1}}])", {}, {0, 0, 0}},
        {"effects at their defaults change nothing",
         R"([{"shader": "Tint"}, {"shader": "Vignette"}, {"shader": "Blur"}, {"shader": "DoubleVision"},
             {"shader": "Greyscale"}, {"shader": "Grain"}, {"shader": "Custom/VHSeffect"}, {"shader": "Custom/Glitch"}])",
         {}, {}},
        {"red, then grey: the grey of red",
         R"([{"shader": "Tint", "floats": {"_Strength": 1}, "colors": {"_Color": [1, 0, 0, 1]}},
             {"shader": "Greyscale", "floats": {"_Amount": 1}}, {"shader": "Vignette"}])",
         {redAsGrey, redAsGrey, redAsGrey}, {redAsGrey, redAsGrey, redAsGrey}},
        {"grey, then red: red",
         R"([{"shader": "Greyscale", "floats": {"_Amount": 1}},
             {"shader": "Tint", "floats": {"_Strength": 1}, "colors": {"_Color": [1, 0, 0, 1]}}])",
         {255, 0, 0}, {255, 0, 0}},
        {"disabled effects are skipped",
         R"([{"shader": "Tint", "enabled": false, "floats": {"_Strength": 1}, "colors": {"_Color": [1, 0, 0, 1]}}])", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = Play(c.effects, output);
        // An ASSERT here also ends the loop: after a run without a picture the remaining cases are
        // not tried.
        ASSERT_EQ(picture.width, kWidth) << output;
        const std::vector<int> centre = c.centre.empty() ? wall : c.centre;
        const std::vector<int> corner = c.corner.empty() ? wall : c.corner;
        EXPECT_TRUE(Near(picture.At(kWidth / 2, kHeight / 2), centre)) << ::testing::PrintToString(picture.At(kWidth / 2, kHeight / 2));
        EXPECT_TRUE(Near(picture.At(0, 0), corner)) << ::testing::PrintToString(picture.At(0, 0));
    }
}

TEST_F(ScreenEffectsSmokeTest, AnUnknownShaderIsOneLogLineAndItsPassIsSkipped) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    std::string output;
    // This run shows that the scene draws without the missing shader. Its output is replaced by
    // the next Play, so the count below covers the second run alone.
    const Picture plain = Play("[]", output);
    ASSERT_EQ(plain.width, kWidth) << output;
    const Picture picture = Play(R"([{"shader": "Custom/Missing"},
        {"shader": "Tint", "floats": {"_Strength": 1}, "colors": {"_Color": [0, 1, 0, 1]}}])", output);
    ASSERT_EQ(picture.width, kWidth) << output;
    EXPECT_TRUE(Near(picture.At(kWidth / 2, kHeight / 2), {0, 255, 0})) << "the passes after it still run";
    std::size_t lines = 0;
    // Counts occurrences of the name, not lines: each search starts one character after the last
    // hit, so a single line naming the shader twice would count as 2.
    for (std::size_t at = output.find("Custom/Missing"); at != std::string::npos; at = output.find("Custom/Missing", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << "said once, though five frames were drawn:\n" << output;
    EXPECT_NE(output.find("warning: screen effect \"Custom/Missing\": no such shader"), std::string::npos) << output;
}

}  // namespace
