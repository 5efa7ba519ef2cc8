// game/progress/back_to_menu4.cpp
#include "game/progress/back_to_menu4.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void back_to_menu4::Describe(engine::TypeBuilder<back_to_menu4>& t) { t.Name("back_to_menu4"); }

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::back_to_menu4>();
namespace { const engine::Registration<progress::back_to_menu4> registration; }
