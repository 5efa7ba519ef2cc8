// The player's settings file: where it lives, the defaults, a round trip, and what a hand-edited
// or broken file gives (out-of-range values brought into range, wrong types and unknown names
// left at the default, unknown keys ignored, a broken file kept beside and replaced).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/desktop/SettingsFile.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Gives each test a settings path in a temporary folder of its own. Nothing is created up front:
// Write or SaveSettings makes the folders, so a test can also see what happens when they don't
// exist.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device rd;
        dir = fs::temp_directory_path() / ("settings-file-" + std::to_string(rd()));
        file = dir / "horror-shooter" / "settings.json";
    }
    // remove_all on a path that doesn't exist does nothing, so tests that never made the folder
    // end cleanly too.
    ~SettingsFileTest() override { fs::remove_all(dir); }

    // Replaces whatever the file held. Binary mode keeps the bytes exactly as given, which the
    // comparisons with Read rely on.
    void Write(const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A missing file reads as "", just like an empty one, so tests that care about the difference
    // also look at Folder or fs::exists.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every file in the settings folder, by name.
    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
        // directory_iterator gives the entries in no fixed order; sorting lets the tests compare
        // with a plain list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    fs::path file;
};

// Sets an environment variable for one scope, putting the old value back after.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The name is kept as a pointer, so it has to
    // outlive the object, as the literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty old_ means the variable was not set, which is different from set to ""; it is then
    // unset again.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the old value a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsPathTest, TheConfigFolderOfTheXdgRulesElseHome) {
    {
        const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        // HOME is set as well, to show that XDG_CONFIG_HOME wins when both could be used.
        const ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultSettingsPath(), fs::path("/tmp/cfg/horror-shooter/settings.json"));
    }
    {
        const ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");  // the rules ignore a relative one
        const ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultSettingsPath(), fs::path("/home/player/.config/horror-shooter/settings.json"));
    }
    {
        // With neither variable there is no folder to build on, and the path is relative to the
        // working directory.
        const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        const ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(DefaultSettingsPath(), fs::path("settings.json"));
    }
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndWritesNothing) {
    const LoadedSettings loaded = LoadSettings(file);
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FALSE(fs::exists(file.parent_path())) << "loading makes no file";
    // The comparison with Settings{} above would hold for any defaults; these lines pin the actual
    // numbers.
    EXPECT_EQ(Settings{}.masterVolume, 1.0f);
    EXPECT_EQ(Settings{}.fieldOfView, 60.0f) << "the game's own field of view";
    EXPECT_EQ(Settings{}.mouseSensitivity, 1.0f);
    EXPECT_FALSE(Settings{}.invertLook);
    EXPECT_FALSE(Settings{}.fullscreen);
    EXPECT_TRUE(Settings{}.keys.empty()) << "KeyMap's keys";
}

TEST_F(SettingsFileTest, WhatIsSavedLoadsBackTheSameAndTheWriteLeavesNoTemporaryFile) {
    Settings mine;
    mine.masterVolume = 0.35f;
    mine.musicVolume = 0.0f;
    mine.effectsVolume = 0.6f;
    mine.mouseSensitivity = 2.5f;
    mine.invertLook = true;
    mine.fieldOfView = 75.0f;
    mine.fullscreen = true;
    mine.keys = {{"Jump", SDL_SCANCODE_J}, {"Sprint", SDL_SCANCODE_RSHIFT}};
    ASSERT_EQ(SaveSettings(file, mine), "") << "the folder is made";
    const LoadedSettings loaded = LoadSettings(file);
    // front() needs a non-empty list. The message is only built when the check fails, and then
    // there is at least one problem.
    EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
    // Compares the whole struct, so 0.35f has to come back from the text "0.35" as exactly the
    // same float.
    EXPECT_EQ(loaded.settings, mine);
    EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json"});
    const nlohmann::json written = nlohmann::json::parse(Read(file));
    EXPECT_EQ(written["keys"]["Sprint"], "Right Shift") << "keys by their names";
    EXPECT_EQ(written["masterVolume"].dump(), "0.35") << "to a thousandth, not 0.3499999940395355";

    // Saving again replaces the file whole.
    mine.keys.clear();
    // With the keys cleared, a save that merged into the old file would bring Jump and Sprint back
    // on the next load.
    ASSERT_EQ(SaveSettings(file, mine), "");
    EXPECT_EQ(LoadSettings(file).settings, mine);
    EXPECT_EQ(Folder(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileTest, HandEditedValuesAreTakenWhereTheyCanBe) {
    struct Case {
        const char* json;
        Settings expected;
        std::vector<const char*> problems;  // a piece of each line, in order
    };
    // Starts from the defaults and applies one change, so each case names only the fields that
    // should differ from them.
    auto with = [](auto change) {
        Settings s;
        change(s);
        return s;
    };
    // Unknown top-level keys such as "someday" give no problem line, while unknown actions under
    // "keys" do. One bad entry doesn't cost the others: of the five keys only Jump is kept.
    const Case cases[] = {
        {R"({"masterVolume": 0.5, "someday": [1, 2], "keys": {}})", with([](Settings& s) { s.masterVolume = 0.5f; }), {}},
        {R"({"masterVolume": 7, "fieldOfView": 10, "mouseSensitivity": -3})",
         with([](Settings& s) {
             // Out-of-range numbers move to the nearest limit: 7 becomes 1, 10 becomes 45 and -3
             // becomes 0.1. The problem lines follow neither the file's order nor the alphabet, as
             // mouseSensitivity is reported before fieldOfView.
             s.masterVolume = 1.0f;
             s.fieldOfView = 45.0f;
             s.mouseSensitivity = 0.1f;
         }),
         {"\"masterVolume\" 7 is outside 0..1", "\"mouseSensitivity\"", "\"fieldOfView\" 10 is outside 45..90"}},
        {R"({"musicVolume": "loud", "invertLook": 1, "fullscreen": true})", with([](Settings& s) { s.fullscreen = true; }),
         {"\"musicVolume\" is not a number", "\"invertLook\" is not true or false"}},
        {R"({"keys": {"Jump": "J", "Forward": "no such key", "Dance": "K", "Sprint": "Escape", "Crouch": 5}})",
         with([](Settings& s) { s.keys = {{"Jump", SDL_SCANCODE_J}}; }),
         // In the order of their names: Crouch, Dance, Forward, Jump, Sprint.
         {"not a key name", "\"Dance\" is not an action", "not a key name", "the game keeps that key"}},
        {R"({"keys": ["J"]})", Settings{}, {"\"keys\" is not an object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        const LoadedSettings loaded = LoadSettings(file);
        EXPECT_EQ(loaded.settings, c.expected);
        // Has to be an ASSERT, since the loop below indexes both lists by the same i.
        ASSERT_EQ(loaded.problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_NE(loaded.problems[i].find(c.problems[i]), std::string::npos) << loaded.problems[i];
            EXPECT_NE(loaded.problems[i].find(file.string()), std::string::npos) << "names the file";
        }
        // A corrected value applies to the loaded settings only; the 7 stays in the file.
        EXPECT_EQ(Read(file), c.json) << "a readable file is left as the player wrote it";
    }
}

// Text that parses but isn't an object, such as [1, 2, 3], counts as broken too, and so does an
// empty file.
TEST_F(SettingsFileTest, ABrokenFileIsOneLineKeptBesideAndReplacedByTheDefaults) {
    // The last: a number beyond what a double holds (it once ended the program).
    for (const char* broken : {"{\"masterVolume\": 0.5,", "[1, 2, 3]", "", "\xff\xfe garbage",
                               "{\"masterVolume\": 4444e44444444444444}"}) {
        SCOPED_TRACE(broken);
        // Clears the .broken copy of the previous round, which could otherwise pass for this
        // one's.
        fs::remove_all(dir);
        Write(broken);
        const LoadedSettings loaded = LoadSettings(file);
        EXPECT_EQ(loaded.settings, Settings{});
        ASSERT_EQ(loaded.problems.size(), 1u) << "one line";
        EXPECT_NE(loaded.problems[0].find("is broken"), std::string::npos) << loaded.problems[0];
        EXPECT_NE(loaded.problems[0].find("settings.json.broken"), std::string::npos) << loaded.problems[0];
        EXPECT_EQ(Read(file.string() + ".broken"), broken) << "nothing the player wrote is lost";
        // The second load finds a file that parses, so the problem is reported once and not at
        // every start.
        EXPECT_EQ(LoadSettings(file).problems.size(), 0u) << "the defaults replaced it";
        // For the empty text this is the check that proves the copy exists, because Read gives ""
        // for a missing file as well.
        EXPECT_EQ(Folder(), (std::vector<std::string>{"settings.json", "settings.json.broken"}));
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenSaysWhy) {
    fs::create_directories(dir);
    // A plain file with the folder's name stops the folder from being made. Unlike taking away
    // write permission, this also works when the tests run as root.
    std::ofstream(dir / "horror-shooter") << "a file where the folder should be";
    const std::string error = SaveSettings(file, Settings{});
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("horror-shooter"), std::string::npos) << error;
}

}  // namespace
}  // namespace desktop
