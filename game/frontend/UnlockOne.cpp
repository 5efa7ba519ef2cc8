// game/frontend/UnlockOne.cpp
#include "game/frontend/UnlockOne.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/host/AndroidTool.h"
#include "game/progress/ProgressKeys.h"

namespace frontend {

namespace {
/// Name of the buttons that start the host's one-step unlock.
constexpr std::string_view kUnlockButtonName = "Unlock";
}  // namespace

void UnlockOne::Describe(engine::TypeBuilder<UnlockOne>& t) {
    t.Name("UnlockOne").Op("Unlock", &UnlockOne::Unlock).Op("UnlockBack", &UnlockOne::UnlockBack);
}

// The search runs once, so a button named "Unlock" that appears later gets no listener from here.
void UnlockOne::Start() {
    // The listeners capture this handle, not a raw pointer: if a button outlives the component, a
    // press finds null and does nothing.
    const engine::Ref<UnlockOne> self(this);
    for (engine::GameObject* object : world().FindAll(kUnlockButtonName)) {
        // Objects that share the name but carry no Button are skipped.
        if (engine::Button* button = object->GetComponent<engine::Button>()) {
            button->AddListener([self] {
                if (UnlockOne* unlock = self.get()) unlock->Unlock();
            });
        }
    }
}

// Leaves the counter alone; the step is added only in UnlockBack.
void UnlockOne::Unlock() { host::AndroidTool::UnlockOne(); }

// Each call adds one step to the stored counter, so 7 becomes 8 and a repeated call makes it 9.
void UnlockOne::UnlockBack() {
    // No cap here: the main menu keeps the counter at most 51.
    const int progress = engine::Prefs::GetInt(progress::keys::LevelUnlock);
    engine::Prefs::SetInt(progress::keys::LevelUnlock, engine::math::AddSaturated(progress, 1));
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::UnlockOne>();
namespace { const engine::Registration<frontend::UnlockOne> registration; }
