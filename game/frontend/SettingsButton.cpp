// game/frontend/SettingsButton.cpp
#include "game/frontend/SettingsButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/host/Platform.h"

namespace frontend {

void SettingsButton::Describe(engine::TypeBuilder<SettingsButton>& t) {
    t.Name("SettingsButton").Op("OpenSettings", &SettingsButton::OpenSettings);
}

// Passes the request straight on and keeps no state: no result comes back, so nothing here learns
// whether the screen opened or when it closes.
void SettingsButton::OpenSettings() { engine::Platform::OpenSettings(); }

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::SettingsButton>();
namespace { const engine::Registration<frontend::SettingsButton> registration; }
