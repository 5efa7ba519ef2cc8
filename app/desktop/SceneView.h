// app/desktop/SceneView.h: what the window draws of the 3D scene, worked out from the world
// without touching the graphics card: the main camera's matrices with the scene's ambient light,
// sky and fog, one simple shape per renderer (several for a shape group), and the lights.
//
// Shapes. Every active object with an enabled Renderer, outside a canvas (no ancestor on the UI
// layer), is drawn in its first material (colour and surface pattern) as one simple shape in its
// own local frame (its transform's position, rotation and scale):
//   - a collider on the object gives the shape and its size: a box collider a box of its size at
//     its centre, a sphere collider a sphere of its radius, a capsule collider a cylinder with
//     two end spheres along its axis, a mesh collider its own triangles;
//   - otherwise the mesh name does: "Sphere" a sphere of diameter 1, "Capsule" a capsule of
//     diameter 1 and height 2, "Cylinder" a cylinder of diameter 1 and height 2, "Quad" a 1 × 1
//     square facing -z, "Plane" a 10 × 10 square facing up; "Cube" and every other name a 1 × 1 × 1
//     box.
// A ShapeRenderer is drawn as its shapes instead, each in its own material, placed by its offset,
// rotation and size in the object's frame; its mesh name and colliders play no part.
// Lights. Every enabled Light on an active object; when there are more than the window shades
// with, directional lights are kept first, then the ones whose reach comes nearest the camera.
// Camera. The window shows the screen camera (engine/render/CameraTargets.h): the main camera (the
// first active object tagged "MainCamera" with an enabled Camera drawing to the screen), or while
// it is off the deepest other camera drawing to the screen. It looks along its object's z axis
// with y up (left-handed, as the game's world is), with the camera's vertical field of view and
// near and far planes. The scene's RenderSettings (its ambient light, sky colour and fog;
// engine/render/RenderSettings.h) come with the view, the sky and fog brightened by the lights
// that glow in the sky (Light::skyGlow) while they are on.
// Render textures. Each camera drawing into a texture is a texture view of its own, drawn at
// kTextureViewWidth × kTextureViewHeight before the window's view; a shape whose material names
// that texture as its main texture shows the picture (see the draw's `texture`).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace desktop {

/// The built-in shapes the renderer has meshes for, each centred on the origin.
enum class Shape {
    Box,       ///< 1 × 1 × 1
    Sphere,    ///< diameter 1
    Cylinder,  ///< diameter 1, height 1, along y
    Quad,      ///< 1 × 1 in the x-y plane, facing -z
    Mesh,      ///< a mesh collider's triangles
};

/// One shape to draw.
struct SceneDraw {
    Shape shape = Shape::Box;
    engine::Mat4 model{1.0f};          ///< shape space to world space (metres)
    engine::Color color;               ///< the material colour (alpha below 1: see-through)
    engine::HandleId mesh;             ///< Shape::Mesh: the mesh collider it comes from
    engine::MaterialPattern pattern = engine::MaterialPattern::None;  ///< worked out from world positions
    engine::Color patternColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< the pattern's second colour
    float patternScale = 1.0f;         ///< metres, at least kMinPatternScale
    /// The material's main texture name, "" for none. While a camera draws into a render texture
    /// of that name, the shape shows its picture on each face, unlit (a screen gives its own
    /// light); otherwise it is drawn in its colour, as a screen that is off.
    std::string texture;
};

/// The smallest pattern size drawn, metres (a material's smaller or negative scale is drawn at this).
inline constexpr float kMinPatternScale = 0.01f;

/// A light as the shader takes it.
struct SceneLight {
    engine::LightType type = engine::LightType::Point;
    engine::Vec3 position{0.0f};       ///< world, metres
    engine::Vec3 direction{0.0f, 0.0f, 1.0f};  ///< world, unit: where it shines (spot, directional)
    engine::Vec3 color{1.0f};          ///< colour × intensity
    float range = 10.0f;               ///< metres (spot and point)
    float spotCos = 0.0f;              ///< cosine of half the spot angle: the cone's edge (spot)
    float spotInnerCos = 0.0f;         ///< cosine of half the fully lit core: the edge fades in between (spot)
};

/// The scene's light and air as the shader takes them (engine::RenderSettings, or its defaults).
struct SceneLook {
    bool set = false;                  ///< the scene has RenderSettings (false: the defaults below)
    engine::Vec3 ambient{0.25f, 0.25f, 0.28f};  ///< light every surface gets
    engine::Color sky{0.07f, 0.07f, 0.09f, 1.0f};  ///< behind everything
    bool fog = false;
    engine::Vec3 fogColor{0.07f, 0.07f, 0.09f};
    float fogStart = 10.0f;            ///< metres from the camera
    float fogEnd = 60.0f;              ///< metres from the camera
};

/// The main camera's view of the world, OpenGL-ready.
struct CameraView {
    engine::Mat4 view{1.0f};           ///< world to eye (right-handed eye space, -z forward)
    engine::Mat4 projection{1.0f};     ///< eye to clip
    engine::Vec3 position{0.0f};       ///< world, metres
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};  ///< world, unit
    float fovY = 1.0f;                 ///< vertical field of view, radians
    std::vector<engine::ScreenEffect> effects;  ///< the camera's screen effects, in order
    SceneLook look;                    ///< the scene's ambient light, sky and fog
};

/// The window's view for a window of this aspect (width / height > 0): the screen camera's, or
/// none when no camera draws to the screen.
std::optional<CameraView> MainCameraView(const engine::World& world, float aspect);

/// The size render textures are drawn at, pixels: the shape of a television screen.
inline constexpr int kTextureViewWidth = 320;
inline constexpr int kTextureViewHeight = 180;

/// A render texture to draw before the window's view, and the view of the camera whose picture
/// it holds (at the texture's aspect, without the camera's screen effects).
struct TextureView {
    std::string texture;
    CameraView camera;
};

/// The render textures cameras draw into this frame (engine::TextureCameras), in that order.
std::vector<TextureView> TextureViews(const engine::World& world);

/// Every shape to draw, in hierarchy order.
std::vector<SceneDraw> CollectSceneDraws(const engine::World& world);

/// The active, enabled lights, in hierarchy order.
std::vector<SceneLight> CollectLights(const engine::World& world);

/// At most `count` of the lights, the ones that matter most to a camera at `eye`: directional
/// lights first, then the others by how far their reach stays from the eye (distance less range;
/// every light that reaches the eye counts as nearest), ties in the given order.
std::vector<SceneLight> NearestLights(std::vector<SceneLight> lights, engine::Vec3 eye, std::size_t count);

/// The scene's look: its first enabled RenderSettings on an active object, or the defaults, with
/// the sky and fog colours raised by each enabled light's skyGlow share of its colour × intensity
/// (each channel at most 1).
SceneLook LookOf(const engine::World& world);

/// A world point in window pixels (top-left origin) and its distance in front of the camera
/// (metres along the view axis); none when it is behind the near plane.
struct ScreenPoint {
    engine::Vec2 pixel{0.0f};
    float depth = 0.0f;
};
std::optional<ScreenPoint> ProjectToWindow(const CameraView& camera, engine::Vec3 world,
                                           engine::Vec2 windowSize);

/// Where the camera shows world points in a window of this size (pixels), for the UI layout's
/// texts in the world: the window point and how many pixels a metre spans at that depth.
engine::ProjectWorld WorldProjection(const CameraView& camera, engine::Vec2 windowSize);

}  // namespace desktop
