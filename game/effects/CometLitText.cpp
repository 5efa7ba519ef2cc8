// game/effects/CometLitText.cpp
#include "game/effects/CometLitText.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

float Text_control::visible = 0.0f;
bool Text_control::collided = false;

void Text_control::Describe(engine::TypeBuilder<Text_control>& t) {
    t.Name("Text_control")
        .State("t", &Text_control::t)
        .Field("sp_adj", &Text_control::sp_adj)
        .State("count", &Text_control::count)
        .Field("flicker", &Text_control::flicker)
        .Field("fl2", &Text_control::fl2);
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetText_controlStatics() {
    Text_control::visible = 0.0f;
    Text_control::collided = false;
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Text_control>();

namespace {
const engine::Registration<effects::Text_control> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::ResetText_controlStatics), true);
}  // namespace
