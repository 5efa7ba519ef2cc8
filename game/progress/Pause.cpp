// game/progress/Pause.cpp
#include "game/progress/Pause.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void Pause::Describe(engine::TypeBuilder<Pause>& t) {
    t.Name("Pause").Field("touchButton", &Pause::touchButton).Field("a", &Pause::a);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Pause>();
namespace { const engine::Registration<progress::Pause> registration; }
