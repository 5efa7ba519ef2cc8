// game/effects/PanWM.cpp
#include "game/effects/PanWM.h"

#include "engine/core/Statics.h"
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Shakes its object about the position it had at Start, with a sine along x and a cosine along y.
// Strength and speed are static, so one write changes every instance.
float PanWM::shake_value = 0.0f;
float PanWM::shake_speed = 1.0f;

void PanWM::Describe(engine::TypeBuilder<PanWM>& t) {
    t.Name("PanWM");
}

void PanWM::Start() { home_ = transform().position(); }

void PanWM::Update() {
    // The speed is summed into the clock, so changing shake_speed alters the pace without making
    // the position jump.
    clock_ += world().time().deltaTime * shake_speed;
    const float reach = 0.1f * shake_value;
    transform().SetPosition(home_ + engine::Vec3(std::sin(clock_ * 23.0f), std::cos(clock_ * 19.0f), 0.0f) * reach);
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
