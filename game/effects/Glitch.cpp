// game/effects/Glitch.cpp
#include "game/effects/Glitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "game/effects/GlitchEffect.h"

namespace effects {

// Ties a GlitchEffect on one object and an AudioSource on another to this component's own enabled
// state. The sound is raised to 0.5 or lowered to 0 through its volume and is not started or
// stopped here, so the source must already be playing to be heard.
void Glitch::Describe(engine::TypeBuilder<Glitch>& t) {
    t.Name("Glitch")
        .Field("glitchobject", &Glitch::glitchobject)
        .Field("glitchsound", &Glitch::glitchsound);
}

namespace {

// An empty reference or an object without an AudioSource is passed over, so the sound may be left
// unset.
void SetSoundVolume(const engine::Ref<engine::GameObject>& holder, float volume) {
    if (engine::GameObject* object = holder.get()) {
        if (auto* sound = object->GetComponent<engine::AudioSource>()) sound->volume = volume;
    }
}

}  // namespace

void Glitch::OnEnable() {
    if (engine::GameObject* camera = glitchobject.get()) {
        if (auto* effect = camera->GetComponent<GlitchEffect>()) effect->SetEnabled(true);
    }
    SetSoundVolume(glitchsound, 0.5f);
}

void Glitch::OnDisable() {
    // The camera may have gone with its scene before the controller: then there is nothing to stop.
    engine::GameObject* camera = glitchobject.get();
    if (camera == nullptr) return;
    if (auto* effect = camera->GetComponent<GlitchEffect>()) effect->SetEnabled(false);
    SetSoundVolume(glitchsound, 0.0f);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Glitch>();

namespace {
const engine::Registration<effects::Glitch> registration;
}  // namespace
