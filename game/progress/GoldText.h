// game/progress/GoldText.h: the head-up text of the score earned in the running level.
#pragma once

#include "game/progress/HudText.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class GoldText : public HudText {
public:
    /// Shows "得分: " and the level's score, outside free mode.
    void Update() override;
    /// Shows "得分: " and the level's score (called by the score pop-ups); finds the screen text
    /// itself when no frame has found it yet, and leaves it alone in free mode.
    void UpdateGold();

    static void Describe(engine::TypeBuilder<GoldText>& t);

private:
    /// Writes the score text and lays it out.
    void Show();
};

}  // namespace progress
