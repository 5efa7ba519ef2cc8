// game/frontend/Loading.cpp
#include "game/frontend/Loading.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace frontend {

namespace {
/// The scene of the main menu.
constexpr std::string_view kMenuScene = "Menu";
/// Seconds the loading screen shows before the next scene opens.
constexpr float kLoadingDelay = 1.0f;
}  // namespace

void Loading::Describe(engine::TypeBuilder<Loading>& t) {
    t.Name("Loading").Op("Begin", &Loading::Begin);
}

void Loading::Awake() {
    // A level left during bullet time or in the frame of a pause press would hand its time
    // scale to the loading wait (which has no player to unpause it) and to the next level.
    progress::FPSPlayer::RestoreNormalTime();
}

void Loading::Start() { StartRoutine("Wait", Wait()); }

engine::Routine Loading::Wait() {
    co_await engine::WaitSeconds(kLoadingDelay);
    Begin();
}

void Loading::Begin() {
    using progress::UIStatic;
    if (engine::Prefs::GetInt(progress::keys::ExitMenu) == 1) {
        // The flag asks for one pass to the menu; left at 1 it would send every later story,
        // free-mode or shop start back to the menu too.
        engine::Prefs::SetInt(progress::keys::ExitMenu, 0);
        world().scenes().LoadScene(kMenuScene);
        return;
    }
    // A selection outside the map table (an end-of-map step gone wrong) plays the first map,
    // and the selection itself becomes that map so the level's keys and texts agree with it.
    const int count = static_cast<int>(UIStatic::sceneName.size());
    if (UIStatic::intoMap < 0 || UIStatic::intoMap >= count) {
        engine::Log::Warningf("Loading: selected map {} is not one of 0..{}; playing map 0 ({})",
                              UIStatic::intoMap, count - 1, UIStatic::sceneName[0]);
        UIStatic::intoMap = 0;
    }
    world().scenes().LoadScene(UIStatic::sceneName[static_cast<std::size_t>(UIStatic::intoMap)]);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Loading>();
namespace { const engine::Registration<frontend::Loading> registration; }
