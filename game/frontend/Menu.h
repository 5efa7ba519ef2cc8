// game/frontend/Menu.h: the main menu: clears the run flags at every start, creates the first
// launch's progress, and offers survival, non-stop, a free-mode level and the enemy toggles.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class Menu : public engine::Behaviour {
public:
    // Mirrors of progress keys, refreshed every frame for the scene's display.
    /// "Level": the survival / non-stop day counter.
    int Level = 0;
    /// "LevelUnlock": the global progress counter.
    int LevelUnlocked = 0;
    /// "Weapon": the chosen primary.
    int Weapon = 0;
    /// "Weapon2": the chosen secondary.
    int Weapon2 = 0;
    /// "Gold": the gold to spend.
    int Gold = 0;
    /// "Easy": zombies chosen.
    int EasyZombie = 0;
    /// "Robot": robots chosen.
    int EasyRobot = 0;
    /// "Brolda": the Brolda enemy chosen.
    int EasyBrolda = 0;
    /// "Broldainitwave": Broldas switched on at survival start.
    int Broldainit = 0;

    /// Clears the run flags; on the very first launch sets up the progress.
    void Start() override;
    /// Copies the nine mirrored keys into the fields above.
    void Update() override;

    /// Starts a non-stop run through loading (on the selected map); draws "Map" 0..4 for
    /// BackLevels.
    void NonStop();
    /// Starts a survival run through loading with every enemy type forced on; draws "Map" 0..4.
    void aSurvivalMode();
    /// Plays through loading; level number 10 turns free mode on. The selected level is kept.
    void LoadLevel(int levelNum);
    /// Toggles the zombies.
    void EasyMode();
    /// Toggles the robots.
    void aRobotMode();
    /// Toggles the Brolda enemy.
    void aBroldaMode();
    /// Opens the level screen of the map drawn for survival / non-stop.
    void BackLevels();
    /// Opens the main menu.
    void Menu1();
    /// Opens the main menu.
    void BackMap();
    /// Opens the weapon shop (scene "Weapons"), the way from the menu to the shop.
    void Shop();
    /// Host answer with a number; nothing to do.
    void GetNum_CallBack(std::string text);

    static void Describe(engine::TypeBuilder<Menu>& t);
};

}  // namespace frontend
