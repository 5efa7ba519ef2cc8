// game/frontend/Levels.h: a level screen: one button per level of the selected map; level 1 is
// always open, the others by progress or by a rewarded video.
#pragma once

#include <vector>

#include "game/host/AndroidTool.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class Levels : public engine::Behaviour {
public:
    /// Lock overlays of the level buttons in level order. Each overlay is the next sibling of the
    /// level's button (child 0 the level's picture), drawn over it so that it takes the taps on a
    /// locked level; the overlay's child 0 is its own video button.
    std::vector<engine::Ref<engine::GameObject>> buttons;

    /// Refreshes the locks and attaches the video handlers.
    void Start() override;

    /// Starts the level with this number (1..10; 10 is free mode).
    void LoadLevel(int levelNum);
    /// Shows each level's lock from its key; level 1 is always opened.
    void ChickUnlock();
    /// Attaches to each overlay's button the request for an unlocking video.
    void UnlockButton();

    static void Describe(engine::TypeBuilder<Levels>& t);

private:
    /// The video reward of each overlay, made once and reused on every press. A reward writes
    /// its level's key even once this screen is gone; the locks refresh only while it lives.
    std::vector<host::AdCallBack> unlockRewards;
};

}  // namespace frontend
