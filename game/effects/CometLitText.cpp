// game/effects/CometLitText.cpp
#include "game/effects/CometLitText.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"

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

void Text_control::Update() {
    if (collided) t += sp_adj * world().time().deltaTime;
    engine::SetAlphaOf(gameObject(), visible);
    if (count > 3) {
        visible = 0.0f;
        return;
    }
    if (!collided || t <= 4.0f) return;
    // One cycle: shown for f, hidden for g, shown for f again, then hidden while the clock is
    // wound back for the next, shorter cycle.
    const float f = flicker, g = fl2;
    if (t < f + 4.0f) {
        visible = 1.0f;
    } else if (t < f + 4.0f + g) {
        visible = 0.0f;
    } else if (t < 2.0f * f + 4.0f + g) {
        visible = 1.0f;
    } else if (t < 2.0f * f + 4.0f + 2.0f * g) {
        visible = 0.0f;
        t = 4.1f;
        ++count;
        flicker /= 1.5f;
        fl2 /= 1.2f;
    }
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
