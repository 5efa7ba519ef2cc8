// game/effects/PanWM.cpp
#include "game/effects/PanWM.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

float PanWM::shake_value = 0.0f;
float PanWM::shake_speed = 1.0f;

void PanWM::Describe(engine::TypeBuilder<PanWM>& t) {
    t.Name("PanWM");
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetPanWMStatics() {
    PanWM::shake_value = 0.0f;
    PanWM::shake_speed = 1.0f;
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::PanWM>();

namespace {
const engine::Registration<effects::PanWM> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::ResetPanWMStatics), true);
}  // namespace
