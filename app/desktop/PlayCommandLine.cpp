/*
 * Reads the player's arguments into a PlayCommand with CLI11. Some options are written straight
 * into the command, while others land in local variables and are copied over only once they have
 * been checked. The checks that span several options come after parsing, and the first one that
 * fails returns a command with a message and the bad-arguments status. The run flag is set at the
 * very end, so an early return leaves it false.
 */
#include "app/desktop/PlayCommandLine.h"

#include <charconv>
#include <cmath>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/RunOptions.h"
#include "app/desktop/SettingsFile.h"
#include "engine/store/Store.h"

namespace desktop {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

PlayCommand Bad(std::string message) {
    PlayCommand out;
    out.status = app::kBadArguments;
    out.message = std::move(message);
    return out;
}

std::optional<int> Side(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: from_chars stops at the first character it can't use,
    // so "800px" leaves ptr short of the end and is refused. It takes no leading plus sign or
    // space either.
    if (text.empty() || ec != std::errc() || ptr != end || value < kMinSide || value > kMaxSide) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // The split is at the first x, so in "1280x720x2" the height text is "720x2", which Side
    // refuses. A missing side, as in "640x", fails the same way.
    const auto width = Side(std::string_view(text).substr(0, x));
    const auto height = Side(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

PlayCommand ParsePlayCommandLine(const std::vector<std::string>& arguments) {
    CLI::App cli{"Plays the game: in a window when a display is there, else headless with a transcript.",
                 "game_play"};
    PlayCommand command;
    DesktopOptions& options = command.options;
    std::string positional, scene, store, size, videos, script, screenshot, settings;
    long frames = 0;
    double step = 0.0;
    cli.add_option("SCENE", positional, "scene to start in (default Menu)");
    auto* sceneOption = cli.add_option("--scene", scene, "scene to start in (default Menu)");
    cli.add_flag("--headless", command.headless, "never open a window");
    auto* seedOption = cli.add_option("--seed", options.seed, "seed of every random draw");
    auto* storeOption = cli.add_option("--store", store, "progress store file (default: the player's store)");
    auto* sizeOption = cli.add_option("--size", size, "window size WIDTHxHEIGHT (default 1280x720)");
    auto* fullscreenOption = cli.add_flag("--fullscreen", options.window.fullscreen, "fill the screen");
    cli.add_flag("--mute", options.mute, "play without sound");
    auto* botOption = cli.add_flag("--bot", options.bot, "the bot plays (in the window a person watches)");
    cli.add_flag("--touch", options.touch, "the on-screen controls of the phone, driven by a touch screen or the mouse");
    auto* videosOption = cli.add_option("--host-videos", videos, "rewarded videos: succeed, never or after:S");
    auto* framesOption = cli.add_option("--frames", frames, "stop after this many frames");
    auto* stepOption = cli.add_option("--step", step, "fixed frame step in seconds instead of the clock");
    auto* scriptOption = cli.add_option("--script", script, "timed actions, as the headless runner's (needs --step)");
    auto* screenshotOption = cli.add_option("--screenshot", screenshot, "write the last frame as a PNG (needs --frames)");
    auto* settingsOption = cli.add_option("--settings", settings, "the player's settings file (default: the player's own)");
    std::string record, replay;
    auto* recordOption = cli.add_option("--record", record, "write a recording of the game to this file");
    auto* replayOption = cli.add_option("--replay", replay, "play a recording back (its scene, seed, progress and input)");
    // A replay brings its own set-up; a part of it given too would be ignored, so it is refused.
    for (CLI::Option* setUp : {sceneOption, seedOption, storeOption, stepOption, scriptOption, videosOption}) {
        // CLI11 raises a ParseError when both options are given, so the clash is reported through
        // the catch below and needs no check of its own.
        replayOption->excludes(setUp);
    }
    // CLI11 reads a C-style argument vector.
    std::vector<const char*> argv{"game_play"};
    // Only pointers are stored, so the argument strings must stay alive and unchanged until the
    // parse is done.
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first or help would be
        // reported as a bad argument. The status stays 0 and run stays false.
        command.output = cli.help();
        return command;
    } catch (const CLI::ParseError& e) {
        return Bad(e.what());
    }
    // Naming the same scene both ways is accepted; only two different names clash.
    if (!positional.empty() && !scene.empty() && positional != scene) return Bad("give the scene once");
    // The positional scene isn't in the excluded options above, so it is refused here.
    if (*replayOption && !positional.empty()) return Bad("--replay plays the recording's own scene: give no scene");
    if (*recordOption) options.record = record;
    if (*replayOption) {
        options.replay = replay;
        command.seedGiven = true;  // the recording's
    }
    if (*replayOption && *botOption) return Bad("--replay plays the recording's own input: no --bot with it");
    // This stays false for a replay, since both ways of naming a scene have been refused by now.
    command.sceneGiven = *sceneOption || !positional.empty();
    if (command.sceneGiven) options.scene = scene.empty() ? positional : scene;
    command.seedGiven = command.seedGiven || static_cast<bool>(*seedOption);
    options.store = *storeOption ? std::filesystem::path(store) : engine::DefaultStorePath();
    options.settingsFile = *settingsOption ? std::filesystem::path(settings) : DefaultSettingsPath();
    options.windowShapeGiven = *sizeOption || *fullscreenOption;
    if (*sizeOption) {
        // The default width and height stay in place unless both sides parse.
        const auto parsed = ParseWindowSize(size);
        if (!parsed) return Bad("--size must be WIDTHxHEIGHT, each 64 to 16384 pixels");
        options.window.width = parsed->first;
        options.window.height = parsed->second;
    }
    if (*videosOption) {
        const auto policy = app::ParseVideoPolicy(videos);
        if (!policy) return Bad("--host-videos must be succeed, never or after:S");
        options.videos = *policy;
    }
    if (*framesOption) {
        // The count is looked at only when the option was given, so the local's starting 0 is not
        // mistaken for a bad value.
        if (frames < 1) return Bad("--frames must be 1 or more");
        options.frames = frames;
    }
    if (*stepOption) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with zero and negatives. Infinity passes the comparison and needs the
        // second test.
        if (!(step > 0.0) || !std::isfinite(step)) return Bad("--step must be a positive number of seconds");
        options.step = step;
    }
    if (*scriptOption) options.script = script;
    if (*screenshotOption) options.screenshot = screenshot;
    // These checks read the options filled in above, so they must stay after those assignments.
    if (options.script && !options.step) return Bad("--script needs --step");
    // Either a frame count or a replay is enough to go with a screenshot.
    if (options.screenshot && !options.frames && !options.replay) return Bad("--screenshot needs --frames (or --replay)");
    if (options.screenshot && command.headless) return Bad("--screenshot needs a window; --headless never opens one");
    command.run = true;
    return command;
}

}  // namespace desktop
