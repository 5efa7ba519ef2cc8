#include "app/EngineModules.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace app {

void AddEngineModules(engine::World& world) {
    // Animation samples after the late updates; the mixer then moves every voice on with the
    // audio clock (headless: no device).
    world.AddSubsystem<engine::AnimationSystem>();
    world.AddSubsystem<engine::AudioSystem>();
    // Closes each GUI pass (drops clicks no immediate-mode button took).
    world.AddSubsystem<engine::Gui>();
}

}  // namespace app
