// game/level/HRK_InventorySprite_BackEquipButtons.h: a button of the inventory: back (clear the
// selection) or equip.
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

/// What an inventory button does.
enum class InventoryButton { Back, Equip };

class HRK_InventorySprite_BackEquipButtons : public engine::Behaviour {
public:
    /// What the button does.
    InventoryButton buttonType = InventoryButton::Back;

    /// The press (also as "OnTouchUp" and "OnCustomMouseUp"): clear the selection or equip.
    void HandleButtonUp();

    static void Describe(engine::TypeBuilder<HRK_InventorySprite_BackEquipButtons>& t);
};

}  // namespace level

template <>
struct engine::EnumNames<level::InventoryButton> {
    static constexpr std::array<std::string_view, 2> names = {"Back", "Equip"};
};
