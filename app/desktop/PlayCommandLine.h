// app/desktop/PlayCommandLine.h: the player's command line (README, "Playing on the desktop"):
//
//   game_play [SCENE] [--scene NAME] [--headless] [--seed N] [--store PATH] [--size WxH]
//             [--fullscreen] [--mute] [--host-videos succeed|never|after:S]
//             [--frames N] [--step DT] [--script FILE] [--screenshot FILE] [--settings FILE]
//             [--record FILE] [--replay FILE] [--touch] [--bot]
//
// Without --headless the game opens a window when a display is there. Otherwise, with no scene,
// script or recording named, the bot plays level 1 of the House headless to its outcome with the
// transcript; a scene named runs headless for 10 seconds (or --frames), played by the bot with
// --bot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DesktopApp.h"

namespace desktop {

/// The command line read, or why not.
struct PlayCommand {
    DesktopOptions options;   ///< what to play (the store is the user's store unless --store)
    bool seedGiven = false;   ///< --seed was given (else a window session picks its own)
    bool headless = false;    ///< --headless: never open a window
    bool sceneGiven = false;  ///< a scene was named (else the window opens the menu, headless play the bot's House)
    bool run = false;         ///< false: exit with `status` (help shown, or bad arguments)
    int status = 0;           ///< 2 for bad arguments, 0 after --help
    std::string output;       ///< the help, for standard output
    std::string message;      ///< what is wrong, for standard error
};

/// Reads the arguments that follow the program's name.
PlayCommand ParsePlayCommandLine(const std::vector<std::string>& arguments);

/// A window size "WIDTHxHEIGHT" (each 64..16384 pixels), or none when malformed.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

}  // namespace desktop
