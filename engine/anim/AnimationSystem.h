// engine/anim/AnimationSystem.h: the frame module that plays the clip players.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Animation;

/// Advances every enabled Animation on an active object of the world by the frame's scaled
/// deltaTime (0 while the time scale is 0) and samples its pose, in the late-frame phase (after
/// LateUpdate, so clips played or cross-faded during the frame move in the same frame). Players
/// go in the order they were enabled.
class AnimationSystem : public Subsystem {
public:
    /// "anim".
    std::string_view name() const override { return "anim"; }
    /// Advances and samples the world's players.
    void LateFrame(World& world) override;

private:
    std::vector<Animation*> frame_;  // this frame's players (a clip may change the live list)
};

}  // namespace engine
