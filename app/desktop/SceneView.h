// app/desktop/SceneView.h: what the window draws of the 3D scene, worked out from the world
// without touching the graphics card: the main camera's matrices, one simple shape per renderer,
// and the lights.
//
// Shapes. Every active object with an enabled Renderer, outside a canvas (no ancestor on the UI
// layer), is drawn in its material colour as one simple shape in its own local frame (its
// transform's position, rotation and scale):
//   - a collider on the object gives the shape and its size: a box collider a box of its size at
//     its centre, a sphere collider a sphere of its radius, a capsule collider a cylinder with
//     two end spheres along its axis, a mesh collider its own triangles;
//   - otherwise the mesh name does: "Sphere" a sphere of diameter 1, "Capsule" a capsule of
//     diameter 1 and height 2, "Cylinder" a cylinder of diameter 1 and height 2, "Quad" a 1 × 1
//     square facing -z, "Plane" a 10 × 10 square facing up; "Cube" and every other name a 1 × 1 × 1
//     box.
// Camera. The main camera (the first active object tagged "MainCamera" with an enabled Camera)
// looks along its object's z axis with y up (left-handed, as the game's world is), with the
// camera's vertical field of view and near and far planes.
#pragma once

#include <optional>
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
};

/// A light as the shader takes it.
struct SceneLight {
    engine::LightType type = engine::LightType::Point;
    engine::Vec3 position{0.0f};       ///< world, metres
    engine::Vec3 direction{0.0f, 0.0f, 1.0f};  ///< world, unit: where it shines (spot, directional)
    engine::Vec3 color{1.0f};          ///< colour × intensity
    float range = 10.0f;               ///< metres (spot and point)
    float spotCos = 0.0f;              ///< cosine of half the spot angle (spot)
};

/// The main camera's view of the world, OpenGL-ready.
struct CameraView {
    engine::Mat4 view{1.0f};           ///< world to eye (right-handed eye space, -z forward)
    engine::Mat4 projection{1.0f};     ///< eye to clip
    engine::Vec3 position{0.0f};       ///< world, metres
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};  ///< world, unit
    float fovY = 1.0f;                 ///< vertical field of view, radians
    std::vector<engine::ScreenEffect> effects;  ///< the camera's screen effects, in order
};

/// The main camera's view for a window of this aspect (width / height > 0), or none when the
/// scene has no main camera.
std::optional<CameraView> MainCameraView(const engine::World& world, float aspect);

/// Every shape to draw, in hierarchy order.
std::vector<SceneDraw> CollectSceneDraws(const engine::World& world);

/// The active, enabled lights.
std::vector<SceneLight> CollectLights(const engine::World& world);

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
