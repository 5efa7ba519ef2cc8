// game/frontend/Maps.cpp
#include "game/frontend/Maps.h"

#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

namespace frontend {

namespace {
namespace keys = progress::keys;

/// Progress from which non-stop mode is open.
constexpr int kNonStopProgress = 50;
/// The highest progress the menu keeps ("LevelUnlock" above 50 reads 51 from then on).
constexpr int kProgressCap = 51;

/// Switches an object on or off; a missing scene object is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

/// A toggle's two marks: "on" shown for 1, "off" shown for anything else. A type forced on by
/// survival ("Easy1", ...) does not show here: the marks tell the player's own choice.
void ShowToggle(std::string_view key, const engine::Ref<engine::GameObject>& on,
                const engine::Ref<engine::GameObject>& off) {
    const bool chosen = engine::Prefs::GetInt(key) == 1;
    Show(on, chosen);
    Show(off, !chosen);
}
}  // namespace

void Maps::Describe(engine::TypeBuilder<Maps>& t) {
    t.Name("Maps")
        .Field("UnlockNonstopmode", &Maps::UnlockNonstopmode)
        .Field("Easycheck", &Maps::Easycheck)
        .Field("Easycheck2", &Maps::Easycheck2)
        .Field("Easyrobotcheck", &Maps::Easyrobotcheck)
        .Field("Easyrobotcheck2", &Maps::Easyrobotcheck2)
        .Field("Easybroldacheck", &Maps::Easybroldacheck)
        .Field("Easybroldacheck2", &Maps::Easybroldacheck2);
}

void Maps::Update() {
    const int progress = engine::Prefs::GetInt(keys::LevelUnlock);
    if (progress >= kNonStopProgress) Show(UnlockNonstopmode, false);
    if (progress > kNonStopProgress) engine::Prefs::SetInt(keys::LevelUnlock, kProgressCap);
    ShowToggle(keys::Easy, Easycheck, Easycheck2);
    ShowToggle(keys::Robot, Easyrobotcheck, Easyrobotcheck2);
    ShowToggle(keys::Brolda, Easybroldacheck, Easybroldacheck2);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Maps>();
namespace { const engine::Registration<frontend::Maps> registration; }
