// game/effects/_Camera.cpp
#include "game/effects/_Camera.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace effects {

// Swings the camera about half way round a marker, easing in and out. Start finds the marker;
// Update drifts and aims from the first frame and starts turning once delay has passed. The
// running angle is static, so it outlives the component, and OnGUI zeroes it before loading scene
// 0 to let the next orbit begin afresh.
float _Camera::angle = 0.0f;

void _Camera::Describe(engine::TypeBuilder<_Camera>& t) {
    t.Name("_Camera")
        .State("tc", &_Camera::tc)
        .Field("delay", &_Camera::delay)
        .State("t", &_Camera::t)
        .State("st_pos", &_Camera::st_pos);
}

void _Camera::Start() {
    tc = world().Find("tc");
    if (engine::GameObject* marker = tc.get()) transform().LookAt(marker->transform().position());
    st_pos = transform().position();
}

void _Camera::Update() {
    t += world().time().deltaTime;
    engine::Transform& self = transform();
    engine::Vec3 at = self.position();
    // Covers 1/500 of the remaining way to z = -0.1 per frame, whatever the frame time: from -10.1
    // the first step is 0.02.
    at.z += (-0.1f - at.z) / 500.0f;
    self.SetPosition(at);
    engine::GameObject* marker = tc.get();
    if (marker == nullptr) return;
    const engine::Vec3 centre = marker->transform().position();
    self.LookAt(centre);
    if (t <= delay) return;
    // The turn speeds up towards a quarter turn and slows down towards a half turn.
    float turn = 0.0f;
    // The branches meet at equal speed: at 89 the step is (1 + 89) / 20 = 4.5 degrees, at 90 it is
    // (180 - 90) / 20 = 4.5. The turn uses the angle just updated: from 0, angle becomes 0.05 and
    // turn 0.0525.
    if (angle < 90.0f) {
        angle += (1.0f + angle) / 20.0f;
        turn = (1.0f + angle) / 20.0f;
    } else {
        angle += (180.0f - angle) / 20.0f;
        turn = (180.0f - angle) / 20.0f;
    }
    self.RotateAround(centre, {0.0f, 1.0f, 0.0f}, turn);
}

void _Camera::OnGUI() {
    if (engine::Gui::Button(engine::GuiRect{10.0f, 10.0f, 60.0f, 20.0f}, "MENU")) {
        angle = 0.0f;
        world().scenes().LoadScene(0);
    }
}

// Puts the statics back to their initial values (tests; the game never resets them).
void Reset_CameraStatics() {
    _Camera::angle = 0.0f;
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::_Camera>();

namespace {
const engine::Registration<effects::_Camera> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::Reset_CameraStatics), true);
}  // namespace
