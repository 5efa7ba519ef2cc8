// game/npc/WaveText.h: the wave display of a survival level: kills against the kill goal, and
// the page and child objectives.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class WaveText : public engine::Behaviour {
public:
    /// NPCs killed so far.
    int killedNpcs = 0;
    /// Kills needed.
    int killzombies = 0;
    /// The stored "Page" flag: 1 once the page was taken.
    int page = 0;
    /// The stored "Kid" flag: 1 once the child escaped.
    int kid = 0;
    /// The level's enemies are robots.
    bool robot = false;

    /// Writes the kills against the goal into the display's text, and the page and child marks.
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<WaveText>& t);
};

}  // namespace npc
