// game/level/HRK_InventorySprite_BackEquipButtons.cpp
#include "game/level/HRK_InventorySprite_BackEquipButtons.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/HRK_InventoryManager.h"

namespace level {

// Turns a button press into a change of the static inventory state in HRK_InventoryManager, with
// buttonType choosing the action. Three message names lead to the one handler, and since both
// actions only assign values, repeating a press changes nothing further.
void HRK_InventorySprite_BackEquipButtons::Describe(
    engine::TypeBuilder<HRK_InventorySprite_BackEquipButtons>& t) {
    t.Name("HRK_InventorySprite_BackEquipButtons")
        .Field("buttonType", &HRK_InventorySprite_BackEquipButtons::buttonType)
        .Op("HandleButtonUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp)
        .Op("OnTouchUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp)
        .Op("OnCustomMouseUp", &HRK_InventorySprite_BackEquipButtons::HandleButtonUp);
}

void HRK_InventorySprite_BackEquipButtons::HandleButtonUp() {
    switch (buttonType) {
        case InventoryButton::Back:
            // Back drops the equipped item along with the selection, returning all three statics
            // to their initial values.
            HRK_InventoryManager::selectedIndex = -1;
            HRK_InventoryManager::equippedItem.clear();
            HRK_InventoryManager::equippedItem_Index = -1;
            break;
        case InventoryButton::Equip:
            // With slot 2 selected, equippedItem_Index becomes 2; with -1 selected, the slot
            // equipped before stays.
            HRK_InventoryManager::EquipObject();
            break;
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_InventorySprite_BackEquipButtons>();

namespace {
const engine::Registration<level::HRK_InventorySprite_BackEquipButtons> registration;
}  // namespace
