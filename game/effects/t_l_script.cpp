// game/effects/t_l_script.cpp
#include "game/effects/t_l_script.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void t_l_script::Describe(engine::TypeBuilder<t_l_script>& t) {
    t.Name("t_l_script")
        .Unbuilt("Start").State("y", &t_l_script::y).State("t", &t_l_script::t);
}

void t_l_script::Start() {
    // Remember the height and make the letter transparent.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::t_l_script>();

namespace {
const engine::Registration<effects::t_l_script> registration;
}  // namespace
