#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::LateFrame(World& world) {
    const float seconds = world.time().deltaTime;
    // A clip may switch objects on or off, which runs their callbacks and changes the live list:
    // the frame walks a copy (kept between frames, so a steady frame allocates nothing).
    frame_.assign(Animation::Live().begin(), Animation::Live().end());
    for (Animation* animation : frame_) {
        if (&animation->world() != &world || !animation->isActiveAndEnabled()) continue;
        animation->Advance(seconds);
    }
}

}  // namespace engine
