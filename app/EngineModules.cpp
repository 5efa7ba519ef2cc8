#include "app/EngineModules.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ImageEffect.h"
#include "engine/ui/Gui.h"

namespace app {

std::vector<const engine::Subsystem*> AddEngineModules(engine::World& world, const std::filesystem::path& contentRoot) {
    // Physics steps with the fixed step; its triggers and collisions follow each step.
    auto& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    const std::filesystem::path matrix = contentRoot / "physics.json";
    if (std::filesystem::exists(matrix) && !physics.LoadLayerMatrix(matrix)) {
        engine::Log::Errorf("{}: the layer collision matrix could not be read", matrix.string());
    }
    // Agents walk the mesh baked at each scene load; they move before animation reads them.
    auto& nav = world.AddSubsystem<engine::Navigation>();
    if (auto error = nav.LoadSettingsFile(contentRoot / "navigation.json")) engine::Log::Error(*error);
    // Animation samples after the late updates; the mixer then moves every voice on with the
    // audio clock (headless: no device).
    auto& animation = world.AddSubsystem<engine::AnimationSystem>();
    auto& audio = world.AddSubsystem<engine::AudioSystem>();
    // Closes each GUI pass (drops clicks no immediate-mode button took).
    auto& gui = world.AddSubsystem<engine::Gui>();
    // The cameras' image-effect hooks set their effects' inputs for the frame being drawn.
    auto& imageEffects = world.AddSubsystem<engine::ImageEffects>();
    return {&physics, &nav, &animation, &audio, &gui, &imageEffects};
}

}  // namespace app
