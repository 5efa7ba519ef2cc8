// game/progress/GoldText.h: the head-up text of the score earned in the running level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class GoldText : public engine::Behaviour {
public:
    /// Text colour.
    engine::Color textColor;
    /// Position as fractions of the screen width and height.
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    /// Position in use; overwritten with the two values above every frame.
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    /// Font size as a fraction of the screen height.
    float fontScale = 0.032f;
    /// The screen text on this object.
    engine::Ref<engine::ScreenText> guiTextComponent;
    /// Screen width at the last layout, pixels.
    float oldWidth = 0.0f;

    /// Shows "得分: " and the level's score, outside free mode.
    void Update() override;
    /// Shows "得分: " and the level's score (called by the score pop-ups); finds the screen text
    /// itself when no frame has found it yet, and leaves it alone in free mode.
    void UpdateGold();

    static void Describe(engine::TypeBuilder<GoldText>& t);

private:
    /// Writes the score text and lays it out.
    void Show();
};

}  // namespace progress
