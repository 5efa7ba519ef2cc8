// game/player/MainMenu.cpp
#include "game/player/MainMenu.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"

namespace player {

namespace {
// The game types the menu offers.
constexpr int kFirstGameType = 0;
// Start and SetGameType both check against this limit, but the warning in SetGameType spells out
// its range as text, so a new game type means changing both.
constexpr int kLastGameType = 2;
}  // namespace

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& t) {
    t.Name("MainMenu")
        .State("FPSPlayerComponent", &MainMenu::FPSPlayerComponent)
        .State("menuDisplayed", &MainMenu::menuDisplayed)
        .State("gameType", &MainMenu::gameType)
        .Op("ShowMenu", &MainMenu::ShowMenu)
        .Op("HideMenu", &MainMenu::HideMenu)
        .Op("SetGameType", &MainMenu::SetGameType)
        .Op("Restart", &MainMenu::Restart);
}

void MainMenu::Start() {
    const int stored = engine::Prefs::GetInt(progress::keys::GameType);
    // A stored number outside the range, such as 7, is read as 0; the store keeps the old number
    // until SetGameType writes a valid one.
    gameType = stored >= kFirstGameType && stored <= kLastGameType ? stored : kFirstGameType;
    if (!FPSPlayerComponent) FPSPlayerComponent = PlayerParts::InScene().health;
}

void MainMenu::ShowMenu() { menuDisplayed = true; }

void MainMenu::HideMenu() { menuDisplayed = false; }

void MainMenu::SetGameType(int type) {
    // The check comes before both writes, so a refused type leaves the field and the store as they
    // were.
    if (type < kFirstGameType || type > kLastGameType) {
        engine::Log::Warningf("MainMenu: there is no game type {} (0 to 2); the game type stays {}", type, gameType);
        return;
    }
    gameType = type;
    engine::Prefs::SetInt(progress::keys::GameType, type);
}

void MainMenu::Restart() {
    // The menu closes first and regardless of the player, so it does not stay flagged as shown
    // when the reference is empty and no restart follows.
    HideMenu();
    if (progress::FPSPlayer* player = FPSPlayerComponent.get()) player->RestartMap();
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::MainMenu>();
namespace { const engine::Registration<player::MainMenu> registration; }
