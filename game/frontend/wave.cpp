// game/frontend/wave.cpp
#include "game/frontend/wave.h"

#include "engine/core/TypeBuilder.h"

namespace frontend {

void wave::Describe(engine::TypeBuilder<wave>& t) { t.Name("wave").Field("robot", &wave::robot); }

void wave::Awake() {
    // Keeps the wave object only when its enemy type is chosen or forced on by survival.
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::wave>();
namespace { const engine::Registration<frontend::wave> registration; }
