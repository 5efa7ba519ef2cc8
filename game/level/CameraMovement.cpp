// game/level/CameraMovement.cpp
#include "game/level/CameraMovement.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void CameraMovement::Describe(engine::TypeBuilder<CameraMovement>& t) {
    t.Name("CameraMovement")
        .Unbuilt("Start")
        .Field("buttonTypeArray", &CameraMovement::buttonTypeArray)
        .Field("buttonType", &CameraMovement::buttonType)
        .Field("buttonValueArray", &CameraMovement::buttonValueArray)
        .Field("buttonValue", &CameraMovement::buttonValue)
        .Field("maxLenghtCode", &CameraMovement::maxLenghtCode)
        .Field("aniToPlay", &CameraMovement::aniToPlay)
        .Field("animationComp", &CameraMovement::animationComp)
        .Field("numPadTextMesh", &CameraMovement::numPadTextMesh)
        .Field("numPadInteractComp", &CameraMovement::numPadInteractComp)
        .Field("pressNumButtonSound", &CameraMovement::pressNumButtonSound)
        .Field("rightCodeSound", &CameraMovement::rightCodeSound)
        .Field("wrongCodeSound", &CameraMovement::wrongCodeSound)
        .State("audioSourceComp", &CameraMovement::audioSourceComp)
        .State("canPress", &CameraMovement::canPress)
        .Field("CameraMove", &CameraMovement::CameraMove)
        .Op("HandleButtonUp", &CameraMovement::HandleButtonUp).Unbuilt()
        .Op("OnTouchUp", &CameraMovement::HandleButtonUp).Unbuilt()
        .Op("OnCustomMouseUp", &CameraMovement::HandleButtonUp).Unbuilt()
        .Op("OnTouchDown", &CameraMovement::HandleButtonDown)
        .Op("OnCustomMouseDown", &CameraMovement::HandleButtonDown)
        .Op("WaitForAni", &CameraMovement::WaitForAni).Unbuilt();
}

void CameraMovement::Start() {
    // Take this object's audio source when it has one.
}

void CameraMovement::HandleButtonUp() {
    // Exit swings the camera; otherwise a free button plays its press and starts WaitForAni.
}

void CameraMovement::HandleButtonDown() {
    // A touch going down does nothing; the press counts when it is released.
}

engine::Routine CameraMovement::WaitForAni(float /*waitFor*/) {
    // Wait, then act by button type and free the button again.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::CameraMovement>();

namespace {
const engine::Registration<level::CameraMovement> registration;
}  // namespace
