// game/progress/Goldtext2.h: the head-up text of the level's target with the day or wave number
// and, in story levels, the map's name.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class Goldtext2 : public engine::Behaviour {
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

    /// Shows the target, the day or wave and the map word, outside free mode.
    void Update() override;

    /// The text for the store and selection as they are; empty when the map index has no word
    /// (the text is then left as it was).
    static std::optional<std::string> TargetText();

    static void Describe(engine::TypeBuilder<Goldtext2>& t);
};

}  // namespace progress
