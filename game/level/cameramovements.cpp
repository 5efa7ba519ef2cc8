// game/level/cameramovements.cpp
#include "game/level/cameramovements.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace level {

namespace {
// Hands the view back from the television rig to the player: OnCamera starts the delay routine,
// which plays a clip, waits, then switches the player's objects on and the rig off. Show and
// ToScreen skip empty references, so a partly filled scene still gets the remaining steps.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}
// A camera with a target texture draws into that texture; clearing it sends the picture to the
// screen.
void ToScreen(const engine::Ref<engine::Camera>& camera) {
    if (engine::Camera* c = camera.get()) c->targetTexture.clear();
}
}  // namespace

void cameramovements::Describe(engine::TypeBuilder<cameramovements>& t) {
    t.Name("cameramovements")
        .Field("Camera1", &cameramovements::Camera1)
        .Field("Camera2", &cameramovements::Camera2)
        .Field("CameraTV", &cameramovements::CameraTV)
        .Field("Player", &cameramovements::Player)
        .Field("FpsCamera", &cameramovements::FpsCamera)
        .Field("Weapons", &cameramovements::Weapons)
        .Field("Cf2panel", &cameramovements::Cf2panel)
        .Op("OnCamera", &cameramovements::OnCamera)
        .Op("delay", &cameramovements::delay);
}

void cameramovements::OnCamera() { StartRoutine("delay", delay()); }

engine::Routine cameramovements::delay() {
    // A missing rig or animation skips only the clip; the wait and the handover still follow.
    if (engine::GameObject* tv = CameraTV.get()) {
        if (auto* animation = tv->GetComponent<engine::Animation>()) animation->Play("incamera");
    }
    // The rig stays active during this second so that the clip can play; it is switched off last.
    co_await engine::WaitSeconds(1.0f);
    Show(Cf2panel, true);
    ToScreen(Camera1);
    ToScreen(Camera2);
    if (engine::Camera* first = Camera1.get()) {
        if (auto* listener = first->gameObject().GetComponent<engine::AudioListener>()) listener->SetEnabled(true);
    }
    Show(FpsCamera, true);
    Show(Weapons, true);
    Show(Player, true);
    Show(CameraTV, false);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::cameramovements>();

namespace {
const engine::Registration<level::cameramovements> registration;
}  // namespace
