// game/level/HRK_InventoryManager.cpp
#include "game/level/HRK_InventoryManager.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace level {

int HRK_InventoryManager::selectedIndex = -1;
std::string HRK_InventoryManager::equippedItem = "";
int HRK_InventoryManager::equippedItem_Index = -1;

void HRK_InventoryManager::Describe(engine::TypeBuilder<HRK_InventoryManager>& t) {
    t.Name("HRK_InventoryManager");
}

void HRK_InventoryManager::EquipObject() {
    // With nothing selected there is nothing to equip.
    if (selectedIndex >= 0) equippedItem_Index = selectedIndex;
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetHRK_InventoryManagerStatics() {
    HRK_InventoryManager::selectedIndex = -1;
    HRK_InventoryManager::equippedItem = "";
    HRK_InventoryManager::equippedItem_Index = -1;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_InventoryManager>();

namespace {
const engine::Registration<level::HRK_InventoryManager> registration;
const bool staticsRegistered =
    (engine::Statics::OnReset(&level::ResetHRK_InventoryManagerStatics), true);
}  // namespace
