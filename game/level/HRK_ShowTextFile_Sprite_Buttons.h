// game/level/HRK_ShowTextFile_Sprite_Buttons.h: a button of the text-page viewer: back, next or
// exit.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

/// What a text-page button does.
enum class TextPageButton { Back, Next, Exit };

class HRK_ShowTextFile_Sprite_Buttons : public engine::Behaviour {
public:
    /// What the button does.
    TextPageButton buttonType = TextPageButton::Back;

    /// The press (also as "OnTouchUp" and "OnCustomMouseUp"): page back, next or close.
    void HandleButtonUp();

    static void Describe(engine::TypeBuilder<HRK_ShowTextFile_Sprite_Buttons>& t);
};

}  // namespace level

template <>
struct engine::EnumNames<level::TextPageButton> {
    static constexpr std::array<std::string_view, 3> names = {"Back", "Next", "Exit"};
};
