// game/player/HealthText.h: the numeric health display of the head-up view. The player component
// writes the value (hit points rounded) and which colour the text takes.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

namespace player {

/// Colour of the health text: its own colour, or the warning colours of low health.
enum class HealthColor { Own, Yellow, Red };

}  // namespace player

namespace engine {
template <>
struct EnumNames<player::HealthColor> {
    static constexpr std::array<std::string_view, 3> names = {"Own", "Yellow", "Red"};
};
}  // namespace engine

namespace player {

class HealthText : public engine::Behaviour {
public:
    /// The text element showing the value; found on the same object at start when unset.
    engine::Ref<engine::Text> text;
    /// The text's own colour, taken from the element at start.
    engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Health shown, whole points.
    int healthGui = 100;
    /// Colour in use.
    HealthColor colorMode = HealthColor::Own;

    /// Finds the text element and keeps its own colour.
    void Start() override;
    /// Shows a whole number of health points.
    void ShowValue(int value);
    /// Switches the text to its own colour, yellow or red.
    void SetColor(HealthColor mode);

    static void Describe(engine::TypeBuilder<HealthText>& t);

private:
    /// The text element (found on this object when unset), its own colour kept on first use.
    engine::Text* FindText();

    bool ownColorKept_ = false;
};

}  // namespace player
