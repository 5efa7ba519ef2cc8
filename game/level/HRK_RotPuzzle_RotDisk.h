// game/level/HRK_RotPuzzle_RotDisk.h: a disk of the rotating puzzle, turned by dragging the mouse
// vertically.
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

/// The local axis a puzzle disk turns about.
enum class RotAxis { X, Y, Z };

class HRK_RotPuzzle_RotDisk : public engine::Behaviour {
public:
    /// Degrees of turn per unit of the "Mouse Y" axis.
    float sensitivity = 5.0f;
    /// The local axis it turns about.
    RotAxis rotAxis = RotAxis::X;
    /// True while the mouse or a touch drags the disk (between the kit's down and up messages).
    bool dragging = false;

    /// The drag starts ("OnCustomMouseDown", "OnTouchDown").
    void BeginDrag();
    /// The drag ends ("OnCustomMouseUp", "OnTouchUp").
    void EndDrag();
    /// While dragged: turns about rotAxis by -sensitivity x "Mouse Y" degrees.
    void Update() override;

    static void Describe(engine::TypeBuilder<HRK_RotPuzzle_RotDisk>& t);
};

}  // namespace level

template <>
struct engine::EnumNames<level::RotAxis> {
    static constexpr std::array<std::string_view, 3> names = {"X", "Y", "Z"};
};
