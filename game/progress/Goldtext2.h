// game/progress/Goldtext2.h: the head-up text of the level's target with the day or wave number
// and, in story levels, the map's name.
#pragma once

#include <optional>
#include <string>

#include "game/progress/HudText.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class Goldtext2 : public HudText {
public:
    /// Shows the target, the day or wave and the map word, outside free mode.
    void Update() override;

    /// The text for the store and selection as they are; empty when the map index has no word
    /// (the text is then left as it was).
    static std::optional<std::string> TargetText();

    static void Describe(engine::TypeBuilder<Goldtext2>& t);
};

}  // namespace progress
