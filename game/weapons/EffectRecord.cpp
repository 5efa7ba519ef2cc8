// game/weapons/EffectRecord.cpp
#include "game/weapons/EffectRecord.h"

#include "engine/core/Core.h"
#include "engine/io/ObjectPaths.h"

namespace weapons {
namespace {

std::vector<EffectEvent>& List() {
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

const bool staticsRegistered = (engine::Statics::OnReset(&Reset), true);

}  // namespace

void EffectRecord::SetRecording(bool on) { Recording() = on; }

void EffectRecord::Note(std::string_view kind, const engine::GameObject& object, std::string_view detail) {
    if (!Recording()) return;
    List().push_back(EffectEvent{std::string(kind), engine::io::PathOf(object), std::string(detail),
                                 object.transform().position()});
}

const std::vector<EffectEvent>& EffectRecord::Events() { return List(); }

void EffectRecord::Clear() { List().clear(); }

}  // namespace weapons
