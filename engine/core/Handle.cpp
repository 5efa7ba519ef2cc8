/*
 * Hands out table slots to objects and takes them back, reusing freed slots last in, first out. A
 * generation count tells a slot's present owner from earlier ones.
 */
#include "engine/core/Handle.h"

namespace engine {
namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 stays empty so that a zeroed HandleId never resolves.
    static std::vector<Slot> slots(1);
    return slots;
}

HandleId HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return HandleId{index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    // A second release of the same handle stops here, so an index is not put on the free list
    // twice.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // A handle {5, 1} stops resolving once slot 5 moves to generation 2.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // generation 0 is never handed out
    FreeSlots().push_back(id.index);
}

std::size_t HandleTable::LiveCount() {
    // The 1 is the reserved slot 0.
    return Slots().size() - 1 - FreeSlots().size();
}

}  // namespace engine
