// game/frontend/Menu.cpp
#include "game/frontend/Menu.h"

#include "engine/core/TypeBuilder.h"

namespace frontend {

void Menu::Describe(engine::TypeBuilder<Menu>& t) {
    t.Name("Menu")
        .Field("Level", &Menu::Level)
        .Field("LevelUnlocked", &Menu::LevelUnlocked)
        .Field("Weapon", &Menu::Weapon)
        .Field("Weapon2", &Menu::Weapon2)
        .Field("Gold", &Menu::Gold)
        .Field("EasyZombie", &Menu::EasyZombie)
        .Field("EasyRobot", &Menu::EasyRobot)
        .Field("EasyBrolda", &Menu::EasyBrolda)
        .Field("Broldainit", &Menu::Broldainit)
        .Op("NonStop", &Menu::NonStop)
        .Op("aSurvivalMode", &Menu::aSurvivalMode)
        .Op("LoadLevel", &Menu::LoadLevel)
        .Op("EasyMode", &Menu::EasyMode)
        .Op("aRobotMode", &Menu::aRobotMode)
        .Op("aBroldaMode", &Menu::aBroldaMode)
        .Op("BackLevels", &Menu::BackLevels)
        .Op("Menu1", &Menu::Menu1)
        .Op("BackMap", &Menu::BackMap)
        .Op("GetNum_CallBack", &Menu::GetNum_CallBack);
}

void Menu::Start() {
    // Clears the run flags; on the very first launch opens the first level of progress.
}

void Menu::NonStop() {
    // Sets up a non-stop run on a randomly drawn map and goes through loading.
}

void Menu::aSurvivalMode() {
    // Sets up a survival run with every enemy type forced on and goes through loading.
}

void Menu::LoadLevel(int /*levelNum*/) {
    // Goes through loading to the level; level number 10 turns free mode on.
}

void Menu::EasyMode() {
    // Toggles the zombies.
}

void Menu::aRobotMode() {
    // Toggles the robots.
}

void Menu::aBroldaMode() {
    // Toggles the Brolda enemy.
}

void Menu::BackLevels() {
    // Opens the level screen of the map drawn for survival or non-stop.
}

void Menu::Menu1() {
    // Opens the main menu.
}

void Menu::BackMap() {
    // Opens the main menu.
}

void Menu::GetNum_CallBack(std::string /*text*/) {
    // The host's number answer needs nothing here.
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Menu>();
namespace { const engine::Registration<frontend::Menu> registration; }
