// game/progress/HudText.h: the base of the level's head-up screen texts (the clock, the score and
// the target): where on the window the text goes and how big it is, as fractions of the window,
// and the one layout step that applies them.
//
// The text hangs down and to the right from its point (engine/ui/UiLayout.h, screen texts): the
// pixel offset is (horizontalOffsetAmt × window width, verticalOffsetAmt × window height) from
// the object's own place, y up, and the font size fontScale × window height. Each text's scene
// values give it its own place on the window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class HudText : public engine::Behaviour {
public:
    /// Text colour.
    engine::Color textColor;
    /// Place of the text's top-left corner as fractions of the window width and height (0..1,
    /// from the bottom left).
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    /// Place in use; overwritten with the two values above by TakePlace.
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    /// Font size as a fraction of the window height.
    float fontScale = 0.032f;
    /// The screen text on this object.
    engine::Ref<engine::ScreenText> guiTextComponent;
    /// Window width at the last layout, pixels.
    float oldWidth = 0.0f;

    static void Describe(engine::TypeBuilder<HudText>& t);

protected:
    /// Takes the scene's place into use, finds the screen text on this object and sizes its font
    /// for the window; the screen text, or null when the object has none.
    engine::ScreenText* TakePlace();
    /// The layout step: colour, pixel offset and font size of the screen text from the place in
    /// use and the window size (nothing without a screen text).
    void LayOut();
};

}  // namespace progress
