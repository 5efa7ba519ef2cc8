// The 3D view in the real window, under a virtual display (Xvfb): small scenes lit by a lamp, the
// player's flashlight switched off by its button, fog over a long floor, the surface patterns, an
// example shape group, and the five play scenes of the game's content, each read back from its
// screenshot. Skipped where xvfb-run or xauth is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/desktop/KeyMap.h"
#include "engine/render/LightSwitch.h"
#include "tests/desktop/ExampleFigure.h"
#include "tests/desktop/SmokeRun.h"

namespace {

namespace fs = std::filesystem;
using desktop::test::Picture;
using desktop::test::Ran;
using desktop::test::Shell;

constexpr unsigned kWidth = 320;
constexpr unsigned kHeight = 180;

// A scene's look: dim ambient light, a black sky, no fog.
constexpr const char* kDimLook =
    R"({"name": "Look", "components": [{"type": "RenderSettings", "fields": {"ambientLight": [0.1, 0.1, 0.1, 1],
        "skyColor": [0, 0, 0, 1]}}]})";

class LightingSmokeTest : public desktop::test::ScratchFolderTest {
protected:
    LightingSmokeTest() : ScratchFolderTest("game-lighting-smoke-") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        MakeLabContent();
    }

    // Plays the laboratory (its root objects, a JSON list without the brackets) for a few frames,
    // with a runner script when one is given, and reads back the last frame.
    Picture Play(const std::string& objects, const std::string& script = "") const {
        std::ofstream(dir / "scenes" / "Lab.json") << "{\"objects\": [" << objects << "]}";
        std::string scriptOption;
        if (!script.empty()) {
            std::ofstream(dir / "script.json") << script;
            scriptOption = " --script " + (dir / "script.json").string();
        }
        return Run("env GAME_CONTENT=" + dir.string() + " ", "Lab --frames 5" + scriptOption);
    }

    // Runs the program on a scene under the virtual display and reads back its screenshot.
    Picture Run(const std::string& environment, const std::string& arguments) const {
        const fs::path shot = dir / "shot.png";
        fs::remove(shot);
        const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        const Ran ran = Shell("env ASAN_OPTIONS=detect_leaks=0 " + environment +
                              "xvfb-run -a -s '-screen 0 640x480x24' " + GAME_PLAY_PROGRAM + " " + arguments +
                              " --mute --seed 1 --step 0.0166667 --size " + size + " --store " +
                              (dir / "progress.db").string() + " --screenshot " + shot.string());
        EXPECT_EQ(ran.status, 0) << ran.output;
        EXPECT_EQ(ran.output.find("warning"), std::string::npos) << ran.output;
        const Picture picture = desktop::test::ReadPng(shot);
        EXPECT_EQ(picture.width, kWidth) << ran.output;
        return picture;
    }

};

int Brightness(const std::vector<int>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

// The darkest and brightest pixel of a grid of samples over the whole picture.
std::pair<int, int> BrightnessRange(const Picture& picture) {
    int low = 3 * 255, high = 0;
    for (unsigned y = 4; y < picture.height; y += 8) {
        for (unsigned x = 4; x < picture.width; x += 8) {
            const int b = Brightness(picture.At(x, y));
            low = std::min(low, b);
            high = std::max(high, b);
        }
    }
    return {low, high};
}

// A floor of 200 x 200 metres with its top at y = 0, in this material (drawn only: no collider,
// so no navigation mesh is baked for it).
std::string Floor(const std::string& material) {
    return R"({"name": "Floor", "position": [0, -0.5, 0], "scale": [200, 1, 200], "components": [
        {"type": "Renderer", "fields": {"materials": [)" + material + "]}}]}";
}

// The main camera at a position with Euler angles, and extra children.
std::string Camera(const std::string& position, const std::string& rotation, const std::string& children = "") {
    return R"({"name": "Main Camera", "tag": "MainCamera", "position": )" + position + R"(, "rotation": )" + rotation +
           R"(, "components": [{"type": "Camera"}], "children": [)" + children + "]}";
}

TEST_F(LightingSmokeTest, ALampLightsTheFloorNearItAndNotFarFromIt) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    // Looking straight down from 6 m: the view spans about 6.2 m each side of the middle; the lamp
    // hangs 1 m over the floor 3 m to the right.
    const Picture picture = Play(Camera("[0, 6, 0]", "[90, 0, 0]") + "," + kDimLook + "," +
                                 Floor(R"({"color": [0.6, 0.6, 0.6, 1]})") + "," +
                                 R"({"name": "Lamp", "position": [3, 1, 0], "components": [{"type": "Light",
                                     "fields": {"type": "Point", "intensity": 1.5, "range": 4}}]})");
    ASSERT_EQ(picture.width, kWidth);
    const int under = Brightness(picture.At(238, kHeight / 2));
    const int across = Brightness(picture.At(82, kHeight / 2));
    const int ambient = 3 * static_cast<int>(0.1 * 0.6 * 255.0);
    EXPECT_GT(under, across + 200) << "under the lamp " << under << ", 6 m away " << across;
    EXPECT_NEAR(across, ambient, 6) << "out of the lamp's range only the ambient light is left";
}

TEST_F(LightingSmokeTest, TheFlashlightLightsTheMiddleOfTheViewUntilItsButtonSwitchesItOff) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    // The F key presses the button that the switch listens to.
    EXPECT_EQ(desktop::ButtonForKey(SDL_SCANCODE_F), engine::LightSwitch{}.button);
    const std::string scene =
        Camera("[0, 0, 0]", "[0, 0, 0]", R"({"name": "Flashlight", "components": [
            {"type": "Light", "fields": {"type": "Spot", "intensity": 2, "range": 20, "spotAngle": 40}},
            {"type": "LightSwitch"}]})") +
        "," + kDimLook + "," +
        R"({"name": "Wall", "position": [0, 0, 5], "scale": [40, 40, 0.1],
            "components": [{"type": "Renderer", "fields": {"materials": [{"color": [0.6, 0.6, 0.6, 1]}]}}]})";
    const Picture on = Play(scene);
    const Picture off = Play(scene, R"([{"t": 0, "press": "Toggle Flashlight"}])");
    ASSERT_EQ(on.width, kWidth);
    ASSERT_EQ(off.width, kWidth);
    const int centreOn = Brightness(on.At(kWidth / 2, kHeight / 2));
    const int centreOff = Brightness(off.At(kWidth / 2, kHeight / 2));
    EXPECT_GT(centreOn, centreOff + 200) << "on " << centreOn << ", off " << centreOff;
    EXPECT_NEAR(Brightness(on.At(2, 2)), Brightness(off.At(2, 2)), 6) << "outside its cone it lights nothing";
    EXPECT_NEAR(centreOff, Brightness(off.At(2, 2)), 6) << "switched off, the wall has only the ambient light";
}

TEST_F(LightingSmokeTest, FogFadesFarSurfacesToItsColourAndLeavesNearOnesAlone) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    auto scene = [](bool fog) {
        return Camera("[0, 1.9, 0]", "[0, 0, 0]") + "," +
               R"({"name": "Look", "components": [{"type": "RenderSettings", "fields": {
                   "ambientLight": [1, 1, 1, 1], "skyColor": [1, 0, 0, 1], "fog": )" +
               std::string(fog ? "true" : "false") + R"(, "fogColor": [1, 0, 0, 1],
                   "fogStartDistance": 3, "fogEndDistance": 30}}]})" +
               "," + Floor(R"({"color": [0.2, 0.6, 0.2, 1]})");
    };
    const Picture clear = Play(scene(false));
    const Picture foggy = Play(scene(true));
    ASSERT_EQ(clear.width, kWidth);
    ASSERT_EQ(foggy.width, kWidth);
    // Just under the horizon the floor is more than 50 m away; at the bottom about 4 m.
    const std::vector<int> farClear = clear.At(kWidth / 2, kHeight / 2 + 4);
    const std::vector<int> far = foggy.At(kWidth / 2, kHeight / 2 + 4);
    const std::vector<int> near = foggy.At(kWidth / 2, kHeight - 2);
    EXPECT_GT(farClear[1], farClear[0] + 60)
        << "without fog the far floor is green: " << ::testing::PrintToString(farClear);
    EXPECT_GT(far[0], 220) << "far away the floor is fog: " << ::testing::PrintToString(far);
    EXPECT_LT(far[1], 40) << ::testing::PrintToString(far);
    EXPECT_GT(near[1], near[0] + 60) << "near by the floor keeps its colour: " << ::testing::PrintToString(near);
}

TEST_F(LightingSmokeTest, EveryPatternShowsOnTheFloorAndAPlainFloorIsEven) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    const struct {
        const char* pattern;
        int spread;  // the least difference between the darkest and the brightest sample
    } cases[] = {
        {"None", 0}, {"Checker", 300}, {"Tiles", 150}, {"Planks", 60}, {"Stripes", 300}, {"Marble", 60}, {"Carpet", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Looking down from 3 m at a floor half white, half black, in the full ambient light.
        const Picture picture = Play(
            Camera("[0, 3, 0]", "[90, 0, 0]") + "," +
            R"({"name": "Look", "components": [{"type": "RenderSettings",
                "fields": {"ambientLight": [1, 1, 1, 1]}}]},)" +
            Floor(std::string(R"({"color": [0.9, 0.9, 0.9, 1], "patternColor": [0.1, 0.1, 0.1, 1], "patternScale": 0.5,
                                  "pattern": ")") + c.pattern + "\"}"));
        ASSERT_EQ(picture.width, kWidth);
        const auto [low, high] = BrightnessRange(picture);
        if (c.spread == 0) {
            EXPECT_LE(high - low, 3) << "plain: " << low << " to " << high;
        } else {
            EXPECT_GE(high - low, c.spread) << low << " to " << high;
        }
    }
}

TEST_F(LightingSmokeTest, AShapeGroupIsDrawnWhereItsObjectStands) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    // The figure 4 m ahead of an eye at the height of its head, in the full ambient light.
    const Picture picture = Play(
        Camera("[0, 1.7, 0]", "[0, 0, 0]") + "," +
        R"({"name": "Look", "components": [{"type": "RenderSettings", "fields": {"ambientLight": [1, 1, 1, 1],
            "skyColor": [0, 0, 0, 1]}}]},)" +
        R"({"name": "Figure", "position": [0, 0, 4], "components": [{"type": "ShapeRenderer", "fields": )" +
        desktop::test::kExampleFigureFields + "}]}");
    ASSERT_EQ(picture.width, kWidth);
    auto near = [](const std::vector<int>& pixel, std::array<float, 3> colour) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (std::abs(pixel[i] - static_cast<int>(colour[i] * 255.0f + 0.5f)) > 4) return false;
        }
        return true;
    };
    const std::vector<int> head = picture.At(kWidth / 2, kHeight / 2);
    const std::vector<int> body = picture.At(kWidth / 2, kHeight / 2 + 20);  // 0.5 m lower
    EXPECT_TRUE(near(head, {0.9f, 0.7f, 0.55f})) << "the head in the skin's colour: " << ::testing::PrintToString(head);
    EXPECT_TRUE(near(body, {0.2f, 0.25f, 0.6f})) << "the body in the clothes': " << ::testing::PrintToString(body);
    EXPECT_EQ(Brightness(picture.At(kWidth / 2 + 60, kHeight / 2)), 0) << "beside it, the black sky";
}

TEST_F(LightingSmokeTest, TheFivePlayScenesDifferInColourFromTheirFirstFrame) {
    if (!desktop::test::HaveXvfb()) GTEST_SKIP() << "xvfb-run or xauth is not installed";
    const std::vector<std::string> scenes{"House", "Office", "Supermarket", "Cafeteria", "Gallery"};
    std::vector<std::array<double, 3>> means;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        const Picture picture = Run("", scene + " --frames 1");
        ASSERT_EQ(picture.width, kWidth);
        std::array<double, 3> mean{};
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) mean[i % 3] += picture.pixels[i];
        for (double& channel : mean) channel /= static_cast<double>(picture.width) * picture.height;
        means.push_back(mean);
    }
    for (std::size_t a = 0; a < scenes.size(); ++a) {
        for (std::size_t b = a + 1; b < scenes.size(); ++b) {
            const double apart = std::abs(means[a][0] - means[b][0]) + std::abs(means[a][1] - means[b][1]) +
                                 std::abs(means[a][2] - means[b][2]);
            EXPECT_GT(apart, 12.0) << scenes[a] << " and " << scenes[b] << " look alike: "
                                   << ::testing::PrintToString(means[a]) << " and "
                                   << ::testing::PrintToString(means[b]);
        }
    }
}

}  // namespace
