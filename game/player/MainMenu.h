// game/player/MainMenu.h: the player's own on-screen menu inside a level: choosing the game type
// and restarting the map. While it is shown the pause input does not open the pause menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }
namespace progress { class FPSPlayer; }

namespace player {

class MainMenu : public engine::Behaviour {
public:
    /// The player component whose map is restarted; found at start through the main camera.
    engine::Ref<progress::FPSPlayer> FPSPlayerComponent;
    /// The menu is on screen.
    bool menuDisplayed = false;
    /// Game type chosen, 0..2; kept in the store under "Game Type".
    int gameType = 0;

    /// Reads the stored game type and finds the player component.
    void Start() override;
    /// Shows the menu.
    void ShowMenu();
    /// Hides the menu.
    void HideMenu();
    /// Chooses game type 0, 1 or 2 and stores it.
    void SetGameType(int type);
    /// Restarts the map through the player component.
    void Restart();

    static void Describe(engine::TypeBuilder<MainMenu>& t);
};

}  // namespace player
