// game/level/HRK_InventorySprite_BackEquipButtons.cpp
#include "game/level/HRK_InventorySprite_BackEquipButtons.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_InventorySprite_BackEquipButtons::Describe(
    engine::TypeBuilder<HRK_InventorySprite_BackEquipButtons>& t) {
    t.Name("HRK_InventorySprite_BackEquipButtons")
        .Field("buttonType", &HRK_InventorySprite_BackEquipButtons::buttonType)
        .Op("HandleButtonUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp).Unbuilt()
        .Op("OnTouchUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp).Unbuilt()
        .Op("OnCustomMouseUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp).Unbuilt();
}

void HRK_InventorySprite_BackEquipButtons::HandleButtonUp() {
    // Back clears the inventory selection; Equip equips the selected item.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_InventorySprite_BackEquipButtons>();

namespace {
const engine::Registration<level::HRK_InventorySprite_BackEquipButtons> registration;
}  // namespace
