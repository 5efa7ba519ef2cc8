// Screenshots of the real program in a window under a virtual display, compared with the
// references in tests/desktop/reference/ within the tolerance of tests/desktop/PictureCompare.h:
// the main menu, the first second of House, its pause menu, its won and its lost screen. Every
// shot is taken the same way each time (1280 × 720, a fixed step, seed 1, a fresh store, a
// script, a number of frames), so the pictures depend on the game alone.
//
// When a shot does not match, its screenshot and a picture of the differences (the differing
// pixels red) are written to the build tree's screenshots/ folder, and the test says where.
// After a change of the look, `GAME_UPDATE_SCREENSHOTS=1 ctest -R Screenshot` in the build tree
// (or tools/update-screenshots.sh) writes the new references instead of comparing.
//
// Two more cases show that the tolerance is right: the two software rasterisers of Mesa draw
// the same frames within it, and one button of the menu moved by 16 pixels is outside it.
// Skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/desktop/PngFile.h"
#include "tests/desktop/PictureCompare.h"
#include "tests/desktop/SmokeRun.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using desktop::test::Comparison;
using desktop::test::Picture;
using desktop::test::VirtualDisplay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The frame step of every shot: about 1/60 s, written as the command line writes it.
constexpr const char* kStep = "0.0166667";

/// One screenshot: a scene played from a fresh store with a script for a number of frames.
struct Shot {
    const char* name;    // the reference's file name, without ".png"
    const char* scene;   // the first scene
    int frames;          // the last frame is the picture
    const char* script;  // runner script (docs/RUNNER.md)
};

// Level 0 of House on a fresh store has the target 500 and no survival: the score written at
// 0.5 s wins it; the player dies by the call alone (outside survival no damage hurts), and the
// lost screen shows 2 s of game time later. Won and lost are taken once their slow motion is over.
const Shot kShots[] = {
    {"menu", "Menu", 60, "[]"},
    {"house", "House", 60, "[]"},
    {"pause", "House", 90, R"([{"t": 0.5, "press": "Pause"}])"},
    {"won", "House", 240, R"([{"t": 0.5, "set": {"key": "GoldLevel", "int": 500}}])"},
    {"lost", "House", 240, R"([{"t": 0.5, "call": "FPSPlayer.Die"}])"},
    // The first title typed under the VHS effect; the selection screen's outlined heading.
    {"title_vhs", "Title1", 240, "[]"},
    {"title_outline", "Titles", 30, "[]"},
};

// Names a shot in the test's messages.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

bool UpdatingReferences() {
    const char* update = std::getenv("GAME_UPDATE_SCREENSHOTS");
    return update != nullptr && std::string(update) == "1";
}

// A folder of the test's own, removed at the end.
class ShotFolder {
public:
    ShotFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("game-shots-{}-{}", ::getpid(), info->name());
        for (char& c : name) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') c = '_';
        }
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ShotFolder() { fs::remove_all(dir); }
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;
    fs::path dir;
};

/// How a shot is taken beyond the shot itself.
struct Taking {
    std::string environment;  // more variables for the program ("NAME=value ...")
};

// Takes a shot on the display into `file`; the program's output when it failed, else "".
std::string Take(const VirtualDisplay& display, const Shot& shot, const fs::path& dir, const fs::path& file,
                 const Taking& taking = {}) {
    const fs::path script = dir / (std::string(shot.name) + ".json");
    std::ofstream(script) << shot.script;
    const fs::path store = dir / (std::string(shot.name) + ".db");
    fs::remove(store);
    fs::remove(file);
    // The tree's own content unless the taking says otherwise; the software rasteriser always;
    // no leak check (the system's GL and font libraries keep memory to the end).
    const std::string command = fmt::format(
        "env -u GAME_CONTENT DISPLAY={} LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 {} {} {} --mute --seed 1 "
        "--size {}x{} --step {} --frames {} --store {} --script {} --screenshot {}",
        display.name(), taking.environment, GAME_PLAY_PROGRAM, shot.scene, kWidth, kHeight, kStep, shot.frames,
        store.string(), script.string(), file.string());
    const desktop::test::Ran ran = desktop::test::Shell(command);
    if (ran.status != 0 || !fs::exists(file)) return fmt::format("{}\nexit status {}:\n{}", command, ran.status, ran.output);
    return "";
}

// Writes the screenshot and the picture of its differences to the build tree; says where.
std::string KeepFailure(const Shot& shot, const fs::path& taken, const Comparison& comparison) {
    const fs::path out = GAME_SHOT_OUTPUT_DIR;
    fs::create_directories(out);
    const fs::path actual = out / (std::string(shot.name) + ".actual.png");
    fs::copy_file(taken, actual, fs::copy_options::overwrite_existing);
    std::string where = fmt::format("the screenshot is {}", actual.string());
    if (comparison.sameSize) {
        const fs::path diff = out / (std::string(shot.name) + ".diff.png");
        const std::string error = desktop::WritePng(diff, kWidth, kHeight, comparison.diff);
        where += error.empty() ? fmt::format(", its differences (red) {}", diff.string()) : fmt::format(" (no diff: {})", error);
    }
    return where;
}

class Screenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(Screenshot, MatchesItsReference) {
    if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    const Shot& shot = GetParam();
    const VirtualDisplay display(kWidth, kHeight);
    ASSERT_FALSE(display.name().empty()) << display.problem();
    const ShotFolder folder;
    // What an earlier failure kept is stale now.
    for (const char* kept : {".actual.png", ".diff.png"}) fs::remove(fs::path(GAME_SHOT_OUTPUT_DIR) / (std::string(shot.name) + kept));
    const fs::path taken = folder.dir / (std::string(shot.name) + ".png");
    const std::string failed = Take(display, shot, folder.dir, taken);
    ASSERT_EQ(failed, "") << "the program did not take the shot";

    const fs::path reference = fs::path(GAME_SHOT_REFERENCE_DIR) / (std::string(shot.name) + ".png");
    if (UpdatingReferences()) {
        fs::create_directories(reference.parent_path());
        fs::copy_file(taken, reference, fs::copy_options::overwrite_existing);
        std::printf("wrote the reference %s\n", reference.c_str());
        return;
    }
    const Picture expected = desktop::test::ReadPng(reference);
    const Picture actual = desktop::test::ReadPng(taken);
    ASSERT_EQ(actual.width, static_cast<unsigned>(kWidth)) << "the screenshot cannot be read";
    const Comparison comparison = desktop::test::ComparePictures(expected, actual, desktop::test::kScreenshotTolerance);
    if (expected.pixels.empty()) {
        ADD_FAILURE() << "no reference " << reference.string() << " (GAME_UPDATE_SCREENSHOTS=1 ctest -R Screenshot writes it); "
                      << KeepFailure(shot, taken, comparison);
        return;
    }
    EXPECT_TRUE(comparison.Matches(desktop::test::kScreenshotTolerance))
        << fmt::format("{}: {} of {} pixels differ ({:.3f} %, at most {:.3f} % may); {}. If the change is meant, "
                       "GAME_UPDATE_SCREENSHOTS=1 ctest -R Screenshot writes new references.",
                       shot.name, comparison.differing, comparison.pixels, 100.0 * comparison.share(),
                       100.0 * desktop::test::kScreenshotTolerance.share, KeepFailure(shot, taken, comparison));
}

std::string ShotName(const ::testing::TestParamInfo<Shot>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shots, Screenshot, ::testing::ValuesIn(kShots), ShotName);

// The tolerance: wide enough for the rasteriser, narrow enough for a moved button.
class ScreenshotTolerance : public ::testing::Test {
protected:
    void SetUp() override {
        if (!VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
        display_ = std::make_unique<VirtualDisplay>(kWidth, kHeight);
        ASSERT_FALSE(display_->name().empty()) << display_->problem();
    }
    // Takes a shot into the folder; empty pixels (and a failure) when the program failed.
    Picture TakeShot(const Shot& shot, const std::string& file, const Taking& taking = {}) {
        const fs::path path = folder_.dir / file;
        const std::string failed = Take(*display_, shot, folder_.dir, path, taking);
        EXPECT_EQ(failed, "") << "the program did not take the shot";
        return desktop::test::ReadPng(path);
    }
    std::unique_ptr<VirtualDisplay> display_;
    ShotFolder folder_;
};

TEST_F(ScreenshotTolerance, TheOtherSoftwareRasteriserDrawsWithinIt) {
    // The menu and a few frames of House (the slower rasteriser takes long over many frames).
    for (const Shot& shot : {kShots[0], Shot{"house", "House", 10, "[]"}}) {
        SCOPED_TRACE(shot.name);
        const Picture llvmpipe = TakeShot(shot, "llvmpipe.png", {"GALLIUM_DRIVER=llvmpipe"});
        const Picture softpipe = TakeShot(shot, "softpipe.png", {"GALLIUM_DRIVER=softpipe"});
        ASSERT_EQ(llvmpipe.width, static_cast<unsigned>(kWidth));
        const Comparison comparison = desktop::test::ComparePictures(llvmpipe, softpipe, desktop::test::kScreenshotTolerance);
        std::printf("%s: llvmpipe and softpipe differ in %zu pixels (%.3f %%)\n", shot.name, comparison.differing,
                    100.0 * comparison.share());
        EXPECT_TRUE(comparison.Matches(desktop::test::kScreenshotTolerance))
            << comparison.differing << " pixels differ (" << 100.0 * comparison.share() << " %)";
    }
}

// The first button of the menu's canvas (depth first) in a scene file's objects; null when none.
nlohmann::json* FirstButton(nlohmann::json& object) {
    if (!object.contains("children")) return nullptr;
    for (nlohmann::json& child : object["children"]) {
        for (const nlohmann::json& component : child.value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "Button") return &child;
        }
        if (nlohmann::json* below = FirstButton(child)) return below;
    }
    return nullptr;
}

TEST_F(ScreenshotTolerance, AButtonMovedBySixteenPixelsIsOutsideIt) {
    // A copy of the content in which only one button of the menu moves to the right.
    const fs::path content = folder_.dir / "content";
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path menuFile = content / "scenes" / "Menu.json";
    nlohmann::json menu = nlohmann::json::parse(std::ifstream(menuFile));
    nlohmann::json* button = nullptr;
    for (nlohmann::json& root : menu["objects"]) {
        if (root.value("name", "") == "Canvas") button = FirstButton(root);
    }
    ASSERT_NE(button, nullptr) << "the menu's canvas has no button to move";
    const Picture before = TakeShot(kShots[0], "before.png", {"GAME_CONTENT=" + content.string()});

    nlohmann::json& position = (*button)["position"];
    if (!position.is_array()) position = {0, 0, 0};
    position[0] = position[0].get<double>() + 16.0;
    std::ofstream(menuFile) << menu.dump(2);
    const Picture after = TakeShot(kShots[0], "after.png", {"GAME_CONTENT=" + content.string()});
    ASSERT_EQ(before.width, static_cast<unsigned>(kWidth));

    const Comparison comparison = desktop::test::ComparePictures(before, after, desktop::test::kScreenshotTolerance);
    std::printf("%s moved: %zu pixels differ (%.3f %%)\n", (*button)["name"].dump().c_str(), comparison.differing,
                100.0 * comparison.share());
    EXPECT_FALSE(comparison.Matches(desktop::test::kScreenshotTolerance))
        << (*button)["name"] << " moved, yet only " << comparison.differing << " pixels differ ("
        << 100.0 * comparison.share() << " %)";
}

}  // namespace
