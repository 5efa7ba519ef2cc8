// game/effects/scenes_control.cpp
#include "game/effects/scenes_control.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void scenes_control::Describe(engine::TypeBuilder<scenes_control>& t) {
    t.Name("scenes_control");
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::scenes_control>();

namespace {
const engine::Registration<effects::scenes_control> registration;
}  // namespace
