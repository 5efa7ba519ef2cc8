// game/player/MainMenu.cpp
#include "game/player/MainMenu.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& t) {
    t.Name("MainMenu")
        .Field("FPSPlayerComponent", &MainMenu::FPSPlayerComponent)
        .Field("menuDisplayed", &MainMenu::menuDisplayed)
        .Field("gameType", &MainMenu::gameType)
        .Op("ShowMenu", &MainMenu::ShowMenu)
        .Op("HideMenu", &MainMenu::HideMenu)
        .Op("SetGameType", &MainMenu::SetGameType)
        .Op("Restart", &MainMenu::Restart);
}

void MainMenu::Start() {
    // Will read the stored game type and find the player component through the main camera.
}

void MainMenu::ShowMenu() {
    // Will put the menu on screen.
}

void MainMenu::HideMenu() {
    // Will take the menu off the screen.
}

void MainMenu::SetGameType(int /*type*/) {
    // Will choose game type 0, 1 or 2 and store it under "Game Type".
}

void MainMenu::Restart() {
    // Will hide the menu and restart the map through the player component.
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::MainMenu>();
namespace { const engine::Registration<player::MainMenu> registration; }
