// game_play: plays the game. For now this is the headless run of the main menu scene with its
// transcript; the desktop window comes with the front end.
#include <fmt/format.h>

#include "app/Runner.h"
#include "engine/store/Store.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    options.scene = argc > 1 ? argv[1] : "Menu";
    options.seconds = 10.0;
    options.store = engine::DefaultStorePath();
    options.transcript = true;
    fmt::print("Playing headless (no window yet): scene \"{}\" for {:.0f} s, progress in {}\n",
               options.scene, *options.seconds, options.store->string());
    const app::RunResult result = app::RunHeadless(options);
    if (!result.message.empty()) fmt::print(stderr, "game_play: {}\n", result.message);
    return result.status;
}
