// game/frontend/LoadingTips.cpp
#include "game/frontend/LoadingTips.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace frontend {

// Writes one randomly chosen tip when the loading screen starts, then sets the bar each frame from
// the time since the scene loaded. Text and bar are optional and handled independently.
void LoadingTips::Describe(engine::TypeBuilder<LoadingTips>& t) {
    t.Name("LoadingTips")
        .Field("tips", &LoadingTips::tips)
        .Field("tipText", &LoadingTips::tipText)
        .Field("bar", &LoadingTips::bar)
        .Field("seconds", &LoadingTips::seconds);
}

int LoadingTips::ChooseTip(engine::World& world, int count) {
    engine::Random copy = world.random();
    return copy.Range(0, count);
}

void LoadingTips::Start() {
    // The list is tested before drawing because even index 0 would be out of range in an empty
    // one.
    if (engine::Text* text = tipText.get(); text != nullptr && !tips.empty()) {
        text->text = tips[static_cast<std::size_t>(ChooseTip(world(), static_cast<int>(tips.size())))];
    }
    if (engine::Image* image = bar.get()) image->fillAmount = 0.0f;
}

void LoadingTips::Update() {
    engine::Image* image = bar.get();
    if (image == nullptr) return;
    const float elapsed = world().time().timeSinceLevelLoad();
    // With seconds at 2, 0.5 s elapsed fills 0.25. Zero or less shows a full bar and avoids the
    // division.
    image->fillAmount = seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::LoadingTips>();
namespace { const engine::Registration<frontend::LoadingTips> registration; }
