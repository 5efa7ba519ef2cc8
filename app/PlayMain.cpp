// game_play: plays the game. For now this is the headless run of the main menu scene with its
// transcript; the desktop window comes with the front end.
#include <cstdio>

#include "app/Runner.h"
#include "engine/store/Store.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    options.scene = "Menu";
    options.seconds = 10.0;
    options.store = engine::DefaultStorePath().string();
    if (argc > 1) options.scene = argv[1];
    std::printf("Playing headless (no window yet): scene \"%s\" for %.0f s, progress in %s\n",
                options.scene.c_str(), *options.seconds, options.store->c_str());
    return app::RunHeadless(options);
}
