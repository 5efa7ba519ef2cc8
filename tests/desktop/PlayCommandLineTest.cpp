// The player's command line (app/desktop/PlayCommandLine.h).
#include <gtest/gtest.h>

#include "app/desktop/PlayCommandLine.h"

namespace desktop {
namespace {

// Feeds argument lists, without a program name, to ParsePlayCommandLine and reads the PlayCommand
// it returns. A usable line sets run and fills options; a bad one clears run and carries status 2
// with a message.
TEST(PlayCommandLineTest, ReadsTheSceneTheWindowAndTheRunLimits) {
    const PlayCommand plain = ParsePlayCommandLine({});
    ASSERT_TRUE(plain.run);
    EXPECT_EQ(plain.options.scene, "Menu");
    EXPECT_FALSE(plain.headless);
    EXPECT_FALSE(plain.seedGiven);
    EXPECT_FALSE(plain.options.store.empty()) << "the player's own store";
    EXPECT_FALSE(plain.options.settingsFile.empty()) << "the player's own settings";
    EXPECT_FALSE(plain.options.windowShapeGiven);

    // The bare first word is the scene, the same field that --scene fills below. --screenshot is
    // accepted here because --frames comes with it.
    const PlayCommand full = ParsePlayCommandLine({"Levels", "--seed", "7", "--store", "p.db", "--size", "1920x1080",
                                                   "--frames", "3", "--screenshot", "s.png", "--settings", "mine.json"});
    ASSERT_TRUE(full.run) << full.message;
    EXPECT_EQ(full.options.scene, "Levels");
    EXPECT_FALSE(full.headless);
    // Headless goes with a frame limit, but the refused lines below show that adding a screenshot
    // to the two is an error.
    EXPECT_TRUE(ParsePlayCommandLine({"--headless", "--frames", "3"}).headless);
    EXPECT_TRUE(full.seedGiven);
    EXPECT_EQ(full.options.settingsFile, "mine.json");
    EXPECT_TRUE(full.options.windowShapeGiven) << "--size: the settings' fullscreen waits";
    EXPECT_TRUE(ParsePlayCommandLine({"--fullscreen"}).options.windowShapeGiven);
    EXPECT_EQ(full.options.seed, 7u);
    EXPECT_EQ(full.options.store, "p.db");
    EXPECT_EQ(full.options.window.width, 1920);
    EXPECT_EQ(full.options.window.height, 1080);
    EXPECT_EQ(full.options.frames, 3);
    EXPECT_EQ(ParsePlayCommandLine({"--scene", "Weapons"}).options.scene, "Weapons");
}

TEST(PlayCommandLineTest, BadArgumentsSayWhat) {
    // The first list spells out its type because the loop deduces the element type from it. Most
    // cases are malformed or out-of-range values; others are options that need a partner or clash,
    // such as a scene named twice.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--size", "1280"}, {"--size", "10x10"}, {"--size", "1280x720x3"},
          {"--frames", "0"}, {"--step", "-1"}, {"--screenshot", "s.png"}, {"--script", "a.json"},
          {"--host-videos", "sometimes"}, {"Menu", "--scene", "Levels"}, {"--no-such-option"},
          {"--headless", "--frames", "3", "--screenshot", "s.png"}}) {
        const PlayCommand command = ParsePlayCommandLine(args);
        EXPECT_FALSE(command.run) << args[0];
        EXPECT_EQ(command.status, 2) << args[0];
        EXPECT_FALSE(command.message.empty()) << args[0];
    }
}

}  // namespace
}  // namespace desktop
