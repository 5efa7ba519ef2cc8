// game/level/CameraMovement.h: one button of the television keypad (digit, backspace, confirm or
// exit): types into the shared code display, checks the code, or swings the camera away.
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "game/level/HRK_NumPad_Interactor.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class CameraMovement : public engine::Behaviour {
public:
    /// The names of the button types by index.
    std::array<std::string, 4> buttonTypeArray{"Numeric", "Backspace", "Confirm", "Exit"};
    /// 0 digit, 1 backspace, 2 confirm, 3 exit.
    int buttonType = 0;
    /// The digit texts.
    std::array<std::string, 10> buttonValueArray{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    /// Index into buttonValueArray: the digit this button types (0..9).
    int buttonValue = 0;
    /// The longest code the display takes, characters.
    int maxLenghtCode = 4;
    /// The press clip.
    std::string aniToPlay = "HRK_NumPad_Press0";
    /// Plays the press clip.
    engine::Ref<engine::Animation> animationComp;
    /// The code display.
    engine::Ref<engine::TextMesh> numPadTextMesh;
    /// The keypad's controller.
    engine::Ref<HRK_NumPad_Interactor> numPadInteractComp;
    /// Played on each press.
    const engine::AudioClip* pressNumButtonSound = nullptr;
    /// Played when the right code is confirmed.
    const engine::AudioClip* rightCodeSound = nullptr;
    /// Played when a wrong code is confirmed.
    const engine::AudioClip* wrongCodeSound = nullptr;
    /// This object's audio source, taken at start.
    engine::Ref<engine::AudioSource> audioSourceComp;
    /// False while the button's press routine runs.
    bool canPress = true;
    /// Carries the clip "leftcamera" played on exit.
    engine::Ref<engine::Camera> CameraMove;

    /// Takes the button's audio source.
    void Start() override;

    /// The press (also as the messages "OnTouchUp" and "OnCustomMouseUp").
    void HandleButtonUp();
    /// The touch going down (the messages "OnTouchDown" and "OnCustomMouseDown").
    void HandleButtonDown();
    /// The press routine: waits waitFor seconds, then types, deletes or checks the code.
    engine::Routine WaitForAni(float waitFor);

    static void Describe(engine::TypeBuilder<CameraMovement>& t);
};

}  // namespace level
