// game/level/CameraRender.cpp
#include "game/level/CameraRender.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void CameraRender::Describe(engine::TypeBuilder<CameraRender>& t) {
    t.Name("CameraRender")
        .Unbuilt("OnEnable")
        .Field("Camera1", &CameraRender::Camera1)
        .Field("Camera2", &CameraRender::Camera2)
        .Field("materialtv", &CameraRender::materialtv)
        .Field("Player", &CameraRender::Player)
        .Field("FpsCamera", &CameraRender::FpsCamera)
        .Field("Weapons", &CameraRender::Weapons)
        .Field("Cf2panel", &CameraRender::Cf2panel)
        .Op("delayOff", &CameraRender::delayOff).Unbuilt();
}

void CameraRender::OnEnable() {
    // Render both cameras into materialtv, mute Camera1 and start delayOff.
}

engine::Routine CameraRender::delayOff() {
    // Wait 0.1 s and switch FpsCamera, Weapons, Player and Cf2panel off.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::CameraRender>();

namespace {
const engine::Registration<level::CameraRender> registration;
}  // namespace
