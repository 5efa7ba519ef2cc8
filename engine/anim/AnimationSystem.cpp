#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::LateFrame(World& world) {
    const float seconds = world.time().deltaTime;
    // Advancing calls no game code, so the list cannot change during the loop.
    for (Animation* animation : Animation::Live()) {
        if (&animation->world() != &world || !animation->isActiveAndEnabled()) continue;
        animation->Advance(seconds);
    }
}

}  // namespace engine
