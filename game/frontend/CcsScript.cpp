// game/frontend/CcsScript.cpp
#include "game/frontend/CcsScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace frontend {

namespace {
/// Seconds the tips stay on after a press.
constexpr float kTipsSeconds = 1.0f;

/// Shows the tips and schedules the hide of this press.
void ShowTips(CcsScript& self) {
    if (engine::GameObject* tips = self.tips.get()) tips->SetActive(true);
    self.Invoke("No", kTipsSeconds);
}
}  // namespace

void CcsScript::Describe(engine::TypeBuilder<CcsScript>& t) {
    t.Name("CcsScript")
        .State("tips", &CcsScript::tips)
        .Op("btn", &CcsScript::btn)
        .Op("Yes", &CcsScript::Yes)
        .Op("No", &CcsScript::No);
}

void CcsScript::Start() {
    engine::Transform* found = transform().Find("Tips");
    tips = found != nullptr ? &found->gameObject() : nullptr;
}

void CcsScript::btn() { ShowTips(*this); }

void CcsScript::Yes() { ShowTips(*this); }

void CcsScript::No() {
    if (engine::GameObject* panel = tips.get()) panel->SetActive(false);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::CcsScript>();
namespace { const engine::Registration<frontend::CcsScript> registration; }
