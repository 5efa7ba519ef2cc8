// game/frontend/wave.cpp
#include "game/frontend/wave.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

namespace frontend {

void wave::Describe(engine::TypeBuilder<wave>& t) { t.Name("wave").Field("robot", &wave::robot); }

void wave::Awake() {
    namespace keys = progress::keys;
    // A type is on when the player chose it in the menu or survival forces it on.
    const bool on = robot
        ? engine::Prefs::GetInt(keys::Robot) == 1 || engine::Prefs::GetInt(keys::Robot1) == 1
        : engine::Prefs::GetInt(keys::Easy) == 1 || engine::Prefs::GetInt(keys::Easy1) == 1;
    if (!on) gameObject().SetActive(false);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::wave>();
namespace { const engine::Registration<frontend::wave> registration; }
