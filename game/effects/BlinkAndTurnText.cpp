// game/effects/BlinkAndTurnText.cpp
#include "game/effects/BlinkAndTurnText.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void text_control::Describe(engine::TypeBuilder<text_control>& t) {
    t.Name("text_control")
        .Unbuilt("Start")
        .Field("l1", &text_control::l1)
        .Field("l2", &text_control::l2)
        .Field("text1", &text_control::text1)
        .Field("text2", &text_control::text2)
        .State("t", &text_control::t)
        .State("t_blink", &text_control::t_blink)
        .State("blink", &text_control::blink);
}

void text_control::Start() {
    // Flatten the text and show text1.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::text_control>();

namespace {
const engine::Registration<effects::text_control> registration;
}  // namespace
