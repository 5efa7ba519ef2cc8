// game/effects/Glitch.cpp
#include "game/effects/Glitch.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void Glitch::Describe(engine::TypeBuilder<Glitch>& t) {
    t.Name("Glitch")
        .Unbuilt("OnEnable")
        .Unbuilt("OnDisable")
        .Field("glitchobject", &Glitch::glitchobject)
        .Field("glitchsound", &Glitch::glitchsound);
}

void Glitch::OnEnable() {
    // Enable the GlitchEffect and set the glitch sound's volume to 0.5.
}

void Glitch::OnDisable() {
    // If glitchobject still exists, disable its GlitchEffect and mute the sound.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Glitch>();

namespace {
const engine::Registration<effects::Glitch> registration;
}  // namespace
