// game/weapons/EffectRecord.cpp
#include "game/weapons/EffectRecord.h"

#include "engine/core/Core.h"
#include "engine/io/ObjectPaths.h"
#include "game/weapons/OrvObjectPool.h"

namespace weapons {
namespace {

std::vector<EffectEvent>& List() {
    // Built on first call, so it is ready even if another file's static initialiser gets here
    // first.
    static std::vector<EffectEvent> events;
    return events;
}

bool& Recording() {
    static bool on = false;
    return on;
}

void Reset() {
    List().clear();
    Recording() = false;
}

// The comma expression exists for its side effect: it registers Reset during static
// initialisation, and the bool just holds true.
const bool staticsRegistered = (engine::Statics::OnReset(&Reset), true);

}  // namespace

void EffectRecord::SetRecording(bool on) { Recording() = on; }

void EffectRecord::Note(std::string_view kind, const engine::GameObject& object, std::string_view detail) {
    if (!Recording()) return;
    EffectEvent event{std::string(kind), engine::io::PathOf(object), std::string(detail),
                      object.transform().position()};
    // Copies of one pool entry share a name and a place: the slot tells them apart.
    if (const OrvObjectPool* pool = OrvObjectPool::instance.get()) {
        // The inner break leaves only the slot loop; the entry loop then stops because poolEntry
        // is no longer negative. An object found in no entry keeps −1 for both.
        for (std::size_t entry = 0; entry < pool->objRegistry.size() && event.poolEntry < 0; ++entry) {
            const auto& copies = pool->objRegistry[entry].pooledObjs;
            for (std::size_t slot = 0; slot < copies.size(); ++slot) {
                if (copies[slot].get() != &object) continue;
                event.poolEntry = static_cast<int>(entry);
                event.poolSlot = static_cast<int>(slot);
                break;
            }
        }
    }
    List().push_back(std::move(event));
}

// Refers to the live list, so a later Note may invalidate references to its elements.
const std::vector<EffectEvent>& EffectRecord::Events() { return List(); }

// Leaves the recording switch as it is, unlike Reset.
void EffectRecord::Clear() { List().clear(); }

}  // namespace weapons
