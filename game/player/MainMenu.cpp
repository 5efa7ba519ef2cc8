// game/player/MainMenu.cpp
#include "game/player/MainMenu.h"

#include "engine/core/TypeBuilder.h"
#include "game/progress/FPSPlayer.h"

namespace player {

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& t) {
    t.Name("MainMenu")
        .Unbuilt("Start")
        .State("FPSPlayerComponent", &MainMenu::FPSPlayerComponent)
        .State("menuDisplayed", &MainMenu::menuDisplayed)
        .State("gameType", &MainMenu::gameType)
        .Op("ShowMenu", &MainMenu::ShowMenu).Unbuilt()
        .Op("HideMenu", &MainMenu::HideMenu).Unbuilt()
        .Op("SetGameType", &MainMenu::SetGameType).Unbuilt()
        .Op("Restart", &MainMenu::Restart).Unbuilt();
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
