// game_play: plays the game. In a window when a display is there (SDL2, OpenGL 3.3, OpenAL
// Soft; app/desktop), else, or with --headless, a headless run with its transcript: the bot's
// game of level 1 of the House, or the scene named. Progress goes to the player's store
// (engine::DefaultStorePath) unless --store.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/Runner.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/PlayCommandLine.h"
#include "game/progress/ProgressKeys.h"

namespace {

namespace keys = progress::keys;

// The longest headless game of the bot, seconds of run time: beyond level 1's five minutes.
constexpr double kBotGameSeconds = 600.0;

// The bot's game, when nothing else is named to play: level 1 of the House as the menu starts it
// (story, the first map, its first level).
void TheBotsGame(desktop::DesktopOptions& play) {
    play.scene = "House";
    play.map = 0;
    play.level = 1;
    for (std::string_view key : {keys::SurvivalMode, keys::FREEMODE, keys::NonStopMode, keys::EndLevel}) {
        play.setInts.emplace_back(std::string(key), 0);
    }
    play.setInts.emplace_back(keys::MapLevelKey(0, 1), 1);
    play.bot = true;
}

// Whether nothing is named to play: no scene, script or recording.
bool NothingNamed(const desktop::PlayCommand& command) {
    return !command.sceneGiven && !command.options.script && !command.options.replay;
}

// A headless run with the transcript; its first line starts with `lead` ("Playing headless" or
// why there is no window). With nothing named to play, the bot plays level 1 of the House as the
// menu starts it (story, the first map, its first level) until the level's outcome; else the
// scene named runs for 10 seconds (or the frames asked for), played by the bot with --bot.
int PlayHeadless(const desktop::PlayCommand& command, const std::string& lead) {
    desktop::DesktopOptions play = command.options;
    const bool botGame = NothingNamed(command);
    if (botGame) TheBotsGame(play);
    app::RunOptions options;
    options.scene = play.scene;
    options.bot = play.bot;
    options.untilOutcome = botGame;
    options.map = play.map;
    options.level = play.level;
    options.setInts = play.setInts;
    if (play.frames) {
        options.frames = *play.frames;
    } else {
        options.seconds = botGame ? kBotGameSeconds : 10.0;
    }
    if (play.step) options.step = *play.step;
    options.seed = play.seed;
    options.store = play.store;
    options.script = play.script;
    options.videos = play.videos;
    options.contentRoot = play.contentRoot;
    options.transcript = true;
    options.record = play.record;
    if (play.replay) {
        // The recording brings its scene, seed, store, frames and input.
        options.replay = play.replay;
        options.scene.clear();
        options.seconds.reset();
        options.frames.reset();
        options.store.reset();
        options.step = 1.0 / 60.0;
        fmt::print("{}: the recording {}\n", lead, play.replay->string());
    } else if (botGame) {
        fmt::print("{}: the bot plays level 1 of \"House\" until the level's outcome (at most {}), progress in {}\n",
                   lead, play.frames ? fmt::format("{} frames", *play.frames) : fmt::format("{:.0f} s", kBotGameSeconds),
                   options.store->string());
    } else {
        fmt::print("{}: scene \"{}\" for {}, progress in {}\n", lead, options.scene,
                   play.frames ? fmt::format("{} frames", *play.frames) : std::string("10 s"), options.store->string());
    }
    const app::RunResult result = app::RunHeadless(options);
    if (!result.message.empty()) fmt::print(stderr, "game_play: {}\n", result.message);
    return result.status;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::PlayCommand command = desktop::ParsePlayCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!command.run) {
        if (!command.output.empty()) fmt::print("{}", command.output);
        if (!command.message.empty()) fmt::print(stderr, "game_play: {}\n", command.message);
        return command.status;
    }
    if (command.headless) return PlayHeadless(command, "Playing headless");
    // A window session differs from game to game unless a seed is given; the seed is printed so
    // that a game can be played again the same way.
    if (!command.seedGiven) {
        command.options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    // Its first line, once the window is open, says "Playing in a window".
    desktop::DesktopOptions windowed = command.options;
    if (windowed.bot && NothingNamed(command)) TheBotsGame(windowed);
    const desktop::DesktopResult result = desktop::RunDesktop(windowed);
    if (!result.windowed) {
        // A picture of the window was asked for: a headless run cannot give one.
        if (command.options.screenshot) {
            fmt::print(stderr, "game_play: --screenshot needs a window, and none opened ({})\n", result.message);
            return app::kBadArguments;
        }
        if (!command.seedGiven) command.options.seed = 1;
        return PlayHeadless(command, fmt::format("No window ({}); playing headless", result.message));
    }
    if (!result.message.empty()) fmt::print(stderr, "game_play: {}\n", result.message);
    return result.status;
}
