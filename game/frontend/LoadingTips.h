// game/frontend/LoadingTips.h: what the loading scene shows while it waits: the tip of the day,
// one of a list in the scene, and a bar that fills over the wait.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class LoadingTips : public engine::Behaviour {
public:
    /// The tips to choose from (Chinese, one line each); none: the tip text is left as it is.
    std::vector<std::string> tips;
    /// Where the chosen tip is written.
    engine::Ref<engine::Text> tipText;
    /// The bar that fills from empty to full over `seconds`; none: no bar.
    engine::Ref<engine::Image> bar;
    /// Seconds of game time the bar takes to fill (the loading wait; > 0).
    float seconds = 1.0f;

    /// Chooses the tip and writes it, and empties the bar.
    void Start() override;
    /// Fills the bar with the time since the scene loaded.
    void Update() override;

    /// The index of the tip a world's random numbers choose out of `count` (0 when there are
    /// none), drawn from a copy of them: the choice follows the seed and the draws before it,
    /// and the scenes after the loading scene draw the same numbers as they would without it.
    static int ChooseTip(engine::World& world, int count);

    static void Describe(engine::TypeBuilder<LoadingTips>& t);
};

}  // namespace frontend
