// game/level/CameraRender.cpp
#include "game/level/CameraRender.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace level {

// Switches from the player's view to the television cameras whenever the component is enabled.
// Texture targets and the listener change at once, then a short routine hides the player's
// objects. Empty handles are skipped, so a scene can leave some of them unset.
void CameraRender::Describe(engine::TypeBuilder<CameraRender>& t) {
    t.Name("CameraRender")
        .Field("Camera1", &CameraRender::Camera1)
        .Field("Camera2", &CameraRender::Camera2)
        .Field("materialtv", &CameraRender::materialtv)
        .Field("Player", &CameraRender::Player)
        .Field("FpsCamera", &CameraRender::FpsCamera)
        .Field("Weapons", &CameraRender::Weapons)
        .Field("Cf2panel", &CameraRender::Cf2panel)
        .Op("delayOff", &CameraRender::delayOff);
}

void CameraRender::OnEnable() {
    // Both television cameras draw into the screen's texture; the player's listener takes over
    // from the first one's.
    for (const engine::Ref<engine::Camera>& tv : {Camera1, Camera2}) {
        if (engine::Camera* camera = tv.get()) camera->targetTexture = materialtv;
    }
    if (engine::Camera* first = Camera1.get()) {
        // Only the first camera's listener is turned off; one on the second camera would keep its
        // state.
        if (auto* listener = first->gameObject().GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
    }
    StartRoutine("delayOff", delayOff());
}

engine::Routine CameraRender::delayOff() {
    co_await engine::WaitSeconds(0.1f);
    // Each handle is resolved on its turn after the wait, so an object destroyed by then is passed
    // over and the rest are still hidden.
    for (const engine::Ref<engine::GameObject>& hidden : {FpsCamera, Weapons, Player, Cf2panel}) {
        if (engine::GameObject* go = hidden.get()) go->SetActive(false);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::CameraRender>();

namespace {
const engine::Registration<level::CameraRender> registration;
}  // namespace
