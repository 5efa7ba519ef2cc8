// engine/render/ImageEffect.h: the image-effect hook of cameras. A component derived from
// ImageEffect, on an object with an enabled camera, is called once per drawn frame of that camera
// (in the frame's rendering phase, in component order) with the camera; it draws the picture
// through a material by `Blit`, which hands the material's shader and properties to the camera's
// screen effect of that shader (engine/render/ScreenEffect.h) and switches it on. The window then
// runs that effect as a full-screen pass. When the component is disabled, the effects it drew are
// switched off again, so the pass goes with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"

namespace engine {

template <class T>
class TypeBuilder;
class Camera;
struct Material;

/// The base of camera effects that set their shader's inputs every drawn frame.
class ImageEffect : public Behaviour {
public:
    /// The render hook: runs once per drawn frame of `camera` (on the same object) while this
    /// component is enabled.
    virtual void OnRenderImage(Camera& camera) = 0;
    /// The effects this component drew are switched off.
    void OnDisable() override;

    static void Describe(TypeBuilder<ImageEffect>& t);

protected:
    /// Draws the picture through `material`: the camera's first screen effect of the material's
    /// shader (added at the end when missing) takes every property of the material and is on.
    void Blit(Camera& camera, const Material& material);

private:
    Ref<Camera> drawnOn_;             // the camera of the last Blit
    std::vector<std::string> drawn_;  // the shaders drawn through on it
};

/// The engine module that runs the image-effect hooks in the rendering phase of each frame.
class ImageEffects : public Subsystem {
public:
    std::string_view name() const override { return "image effects"; }
    /// Calls OnRenderImage of every enabled ImageEffect on the object of every enabled camera of
    /// an active object, cameras in hierarchy order.
    void Render(World& world) override;

private:
    // The cameras on active objects, looked up again only when the world's layout changed.
    std::vector<Ref<Camera>> cameras_;
    const World* camerasOf_ = nullptr;
    std::uint64_t camerasVersion_ = 0;
};

}  // namespace engine
