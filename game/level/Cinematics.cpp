// game/level/Cinematics.cpp
#include "game/level/Cinematics.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void Cinematics::Describe(engine::TypeBuilder<Cinematics>& t) {
    t.Name("Cinematics")
        .Unbuilt("OnEnable")
        .Field("wallfire", &Cinematics::wallfire)
        .Field("cinematicgolem", &Cinematics::cinematicgolem)
        .Field("Helicopter", &Cinematics::Helicopter)
        .Field("barricadegolem", &Cinematics::barricadegolem)
        .Field("controls", &Cinematics::controls)
        .Field("FPSCamera", &Cinematics::FPSCamera)
        .Field("Controlcanvas", &Cinematics::Controlcanvas)
        .Op("retard", &Cinematics::retard).Unbuilt();
}

void Cinematics::OnEnable() {
    // Show the cinematic enemy and start the cinematic routine.
}

engine::Routine Cinematics::retard() {
    // Take the controls, play the helicopter and barricade clips with bullet time, give control
    // back.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::Cinematics>();

namespace {
const engine::Registration<level::Cinematics> registration;
}  // namespace
