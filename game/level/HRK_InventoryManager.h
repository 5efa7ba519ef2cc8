// game/level/HRK_InventoryManager.h: the horror kit's inventory state: the selected and the
// equipped item.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_InventoryManager : public engine::Behaviour {
public:
    /// The selected slot, -1 for none.
    static int selectedIndex;
    /// The equipped item's name, empty for none.
    static std::string equippedItem;
    /// The equipped item's slot, -1 for none.
    static int equippedItem_Index;

    /// Equips the selected item.
    static void EquipObject();

    static void Describe(engine::TypeBuilder<HRK_InventoryManager>& t);
};

}  // namespace level
