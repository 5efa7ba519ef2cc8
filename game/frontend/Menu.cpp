// game/frontend/Menu.cpp
#include "game/frontend/Menu.h"

#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace frontend {

namespace {
namespace keys = progress::keys;

constexpr std::string_view kLoadingScene = "Loading";
constexpr std::string_view kMenuScene = "Menu";
constexpr std::string_view kFirstLevelScreen = "Levels";
constexpr std::string_view kShopScene = "Weapons";
/// The level number of free mode (the last level button of every map).
constexpr int kFreeModeLevel = 10;
/// Number of maps: the random map of survival and non-stop is drawn from 0..kMapCount - 1.
constexpr int kMapCount = 5;

/// A flag key flipped between 1 and 0; any value other than 1 counts as off and becomes 1.
void Toggle(std::string_view key) {
    engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) != 1 ? 1 : 0);
}

/// What survival and non-stop both set before the level: day 1, a level not decided yet, the
/// mode, and a random map for the back-to-levels button (the map played stays the selected one).
void StartEndlessRun(engine::World& world, std::string_view modeKey) {
    engine::Prefs::SetInt(keys::Level, 1);
    engine::Prefs::SetInt(keys::ExitMenu, 0);
    engine::Prefs::SetInt(keys::EndLevel, 0);
    engine::Prefs::SetInt(modeKey, 1);
    engine::Prefs::SetInt(keys::Map, world.random().Range(0, kMapCount));
    world.scenes().LoadScene(kLoadingScene);
}
}  // namespace

void Menu::Describe(engine::TypeBuilder<Menu>& t) {
    t.Name("Menu")
        .State("Level", &Menu::Level)
        .State("LevelUnlocked", &Menu::LevelUnlocked)
        .State("Weapon", &Menu::Weapon)
        .State("Weapon2", &Menu::Weapon2)
        .State("Gold", &Menu::Gold)
        .State("EasyZombie", &Menu::EasyZombie)
        .State("EasyRobot", &Menu::EasyRobot)
        .State("EasyBrolda", &Menu::EasyBrolda)
        .State("Broldainit", &Menu::Broldainit)
        .Op("NonStop", &Menu::NonStop)
        .Op("aSurvivalMode", &Menu::aSurvivalMode)
        .Op("LoadLevel", &Menu::LoadLevel)
        .Op("EasyMode", &Menu::EasyMode)
        .Op("aRobotMode", &Menu::aRobotMode)
        .Op("aBroldaMode", &Menu::aBroldaMode)
        .Op("BackLevels", &Menu::BackLevels)
        .Op("Menu1", &Menu::Menu1)
        .Op("BackMap", &Menu::BackMap)
        .Op("Shop", &Menu::Shop)
        .Op("GetNum_CallBack", &Menu::GetNum_CallBack);
}

void Menu::Start() {
    // Whatever the last run left, the menu starts with no mode chosen and no level running.
    for (std::string_view key : {keys::EndLevel, keys::FREEMODE, keys::NonStopMode, keys::SurvivalMode,
                                 keys::Broldanumber, keys::Easy1, keys::Robot1, keys::Brolda1}) {
        engine::Prefs::SetInt(key, 0);
    }
    if (engine::Prefs::GetInt(keys::FirstRun) == 0) {
        // The very first launch: the first step of progress, and no enemy type chosen yet.
        engine::Prefs::SetInt(keys::LevelUnlock, 1);
        engine::Prefs::SetInt(keys::FirstRun, 1);
        engine::Prefs::SetInt(keys::Easy, 0);
    }
}

void Menu::Update() {
    Level = engine::Prefs::GetInt(keys::Level);
    LevelUnlocked = engine::Prefs::GetInt(keys::LevelUnlock);
    Weapon = engine::Prefs::GetInt(keys::Weapon);
    Weapon2 = engine::Prefs::GetInt(keys::Weapon2);
    Gold = engine::Prefs::GetInt(keys::Gold);
    EasyZombie = engine::Prefs::GetInt(keys::Easy);
    EasyRobot = engine::Prefs::GetInt(keys::Robot);
    EasyBrolda = engine::Prefs::GetInt(keys::Brolda);
    Broldainit = engine::Prefs::GetInt(keys::Broldainitwave);
}

void Menu::NonStop() { StartEndlessRun(world(), keys::NonStopMode); }

void Menu::aSurvivalMode() {
    // Survival fights every enemy type, whatever the toggles say.
    engine::Prefs::SetInt(keys::Easy1, 1);
    engine::Prefs::SetInt(keys::Robot1, 1);
    engine::Prefs::SetInt(keys::Brolda1, 1);
    StartEndlessRun(world(), keys::SurvivalMode);
}

void Menu::LoadLevel(int levelNum) {
    // The selected level stays whatever the level screens chose last; only free mode is set here.
    world().scenes().LoadScene(kLoadingScene);
    if (levelNum == kFreeModeLevel) engine::Prefs::SetInt(keys::FREEMODE, 1);
}

void Menu::EasyMode() { Toggle(keys::Easy); }

void Menu::aRobotMode() { Toggle(keys::Robot); }

void Menu::aBroldaMode() { Toggle(keys::Brolda); }

void Menu::BackLevels() {
    // The first map's level screen is "Levels"; map index m > 0 has "Level" + (m + 1).
    const int map = engine::Prefs::GetInt(keys::Map);
    if (map == 0) {
        world().scenes().LoadScene(kFirstLevelScreen);
    } else {
        world().scenes().LoadScene(progress::UIStatic::level + std::to_string(engine::math::AddSaturated(map, 1)));
    }
}

void Menu::Menu1() { world().scenes().LoadScene(kMenuScene); }

void Menu::BackMap() { world().scenes().LoadScene(kMenuScene); }

void Menu::Shop() { world().scenes().LoadScene(kShopScene); }

void Menu::GetNum_CallBack(std::string /*text*/) {
    // The host's number answer needs nothing here.
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Menu>();
namespace { const engine::Registration<frontend::Menu> registration; }
