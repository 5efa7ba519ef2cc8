// engine/render/CameraTargets.h: where each camera draws in a frame. A camera with a target
// texture (Camera::targetTexture) draws only into that texture, never into the window; a material
// that names the texture as its main texture shows that camera's picture (a television screen
// showing a security camera). The window shows one camera: the main camera, or, while it is off
// (the player handed the view to a television set), the deepest other camera that draws to the
// screen. Only enabled cameras on active objects draw at all.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Camera;
class World;

/// A render texture and the camera whose picture it holds this frame.
struct TextureCamera {
    std::string texture;           ///< the render texture's name
    const Camera* camera = nullptr;  ///< never null
};

/// The camera the window shows: the first enabled camera tagged "MainCamera" that draws to the
/// screen (no target texture); with none, the enabled screen camera with the highest depth (the
/// first of equals in hierarchy order); null when every camera is off or draws into a texture.
const Camera* ScreenCamera(const World& world);

/// The render textures drawn this frame, in order of their first camera in the hierarchy. Each
/// holds the picture of the enabled camera drawing into it with the highest depth (the first of
/// equals): cameras draw in depth order, and the deepest covers the picture of the others.
std::vector<TextureCamera> TextureCameras(const World& world);

}  // namespace engine
