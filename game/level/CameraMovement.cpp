// game/level/CameraMovement.cpp
#include "game/level/CameraMovement.h"

#include "engine/anim/Animation.h"
#include "engine/core/TypeBuilder.h"

namespace level {

// Handles one keypad button in two stages: the release handler plays the press feedback and starts
// a routine, which after a delay edits or checks the typed code. The flag canPress links them: the
// handler clears it, and each way through the routine sets it again. The flag belongs to one
// button, while the code lives in the text display that buttons can share, so another button may
// change that text while this one waits. Exit uses neither the flag nor the routine.
void CameraMovement::Describe(engine::TypeBuilder<CameraMovement>& t) {
    t.Name("CameraMovement")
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
        .Op("HandleButtonUp", &CameraMovement::HandleButtonUp)
        .Op("OnTouchUp", &CameraMovement::HandleButtonUp)
        .Op("OnCustomMouseUp", &CameraMovement::HandleButtonUp)
        .Op("OnTouchDown", &CameraMovement::HandleButtonDown)
        .Op("OnCustomMouseDown", &CameraMovement::HandleButtonDown)
        .Op("WaitForAni", &CameraMovement::WaitForAni);
}

namespace {
constexpr float kPressDelay = 0.5f;   // seconds from a press to its effect (the press clip)
constexpr float kRearmDelay = 0.1f;   // seconds from typing or deleting to the next press
// Unscoped, so the values compare directly with the int buttonType; the numbers must stay in step
// with the order of buttonTypeArray.
enum ButtonKind { kDigit = 0, kBackspace = 1, kConfirm = 2, kExit = 3 };
}  // namespace

void CameraMovement::Start() {
    // Without an audio source the handle stays empty, and the button works silently.
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) audioSourceComp = source;
}

void CameraMovement::HandleButtonUp() {
    if (buttonType == kExit) {
        // The way out of the camera works even while the button is busy.
        if (engine::Camera* camera = CameraMove.get()) {
            if (auto* animation = camera->gameObject().GetComponent<engine::Animation>()) animation->Play("leftcamera");
        }
        return;
    }
    if (!canPress) return;
    // Cleared before the routine starts, so a second release during the wait cannot type the same
    // digit twice.
    canPress = false;
    if (engine::Animation* animation = animationComp.get()) animation->CrossFade(aniToPlay);
    if (pressNumButtonSound != nullptr) {
        if (engine::AudioSource* source = audioSourceComp.get()) source->PlayOneShot(pressNumButtonSound);
    }
    StartRoutine("WaitForAni", WaitForAni(kPressDelay));
}

// The press acts on release; this empty body only gives the two touch-down messages a receiver.
void CameraMovement::HandleButtonDown() {}

engine::Routine CameraMovement::WaitForAni(float waitFor) {
    co_await engine::WaitSeconds(waitFor);
    // Looked up after the wait, because the display may have been destroyed in the meantime.
    engine::TextMesh* display = numPadTextMesh.get();
    switch (buttonType) {
        case kDigit: {
            // A missing display counts as full, which keeps the append below from using a null
            // pointer. With maxLenghtCode 4, a text of 3 characters takes one more and a text of 4
            // takes none.
            const bool full = display == nullptr || static_cast<int>(display->text.size()) >= maxLenghtCode;
            // A refused digit leaves the switch at once, so the button is ready again without the
            // extra 0.1 s.
            if (full || buttonValue < 0 || buttonValue >= static_cast<int>(buttonValueArray.size())) break;
            display->text += buttonValueArray[static_cast<std::size_t>(buttonValue)];
            co_await engine::WaitSeconds(kRearmDelay);
            break;
        }
        case kBackspace:
            // The empty check is required: pop_back on an empty string is undefined.
            if (display != nullptr && !display->text.empty()) display->text.pop_back();
            co_await engine::WaitSeconds(kRearmDelay);
            break;
        case kConfirm: {
            HRK_NumPad_Interactor* keypad = numPadInteractComp.get();
            const std::string typed = display != nullptr ? display->text : std::string();
            // Compared as text, so "042" does not match "42". The verdict is fixed before the
            // sound plays, and later typing cannot change it.
            const bool right = keypad != nullptr && typed == keypad->codeToCheck;
            const engine::AudioClip* sound = right ? rightCodeSound : wrongCodeSound;
            if (sound != nullptr) {
                if (engine::AudioSource* source = audioSourceComp.get()) source->PlayOneShot(sound);
                // Holds back the result, and keeps this button busy, until the clip has run its
                // length; with no clip the result follows at once.
                co_await engine::WaitSeconds(sound->length);
            }
            // Set here because the co_return below skips the shared reset at the end.
            canPress = true;
            if (right) {
                // The display keeps the right code; the keypad opens what it guards.
                if (HRK_NumPad_Interactor* guard = numPadInteractComp.get()) guard->DoneCode();
            } else if (engine::TextMesh* shown = numPadTextMesh.get()) {
                shown->text.clear();
            }
            co_return;
        }
        default:
            // A button of no known kind gives its press back rather than staying busy for good.
            break;
    }
    canPress = true;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::CameraMovement>();

namespace {
const engine::Registration<level::CameraMovement> registration;
}  // namespace
