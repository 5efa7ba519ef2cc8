/*
 * Reads the game world and produces plain data for drawing it: camera views, shapes with their
 * model matrices, lights and the look of sky and fog. Shapes come from a renderer's own shape
 * group, else from the object's colliders, else from its mesh name. Camera views carry the
 * matrices and the look, and the projection functions at the end use such a view to place world
 * points in the window. The world is taken as const throughout, and the results are returned by
 * value.
 */
#include "app/desktop/SceneView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"

namespace desktop {
namespace {

using engine::Mat4;
using engine::Vec3;

Mat4 Scale(Vec3 size) { return glm::scale(Mat4(1.0f), size); }
Mat4 Translate(Vec3 offset) { return glm::translate(Mat4(1.0f), offset); }

// The rotation that turns the y axis onto a capsule's axis (0 x, 1 y, 2 z).
Mat4 AxisTurn(int direction) {
    // A turn of -90 degrees about z takes +y to +x; below, 90 degrees about x takes +y to +z. Any
    // other direction value leaves the capsule upright.
    if (direction == 0) return glm::rotate(Mat4(1.0f), glm::radians(-90.0f), Vec3(0, 0, 1));
    if (direction == 2) return glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0));
    return Mat4(1.0f);
}

// Adds shapes of one material: each carries the material's colour and pattern.
class Drawer {
public:
    // With no material the surface keeps SceneDraw's own defaults.
    Drawer(std::vector<SceneDraw>& out, const engine::Material* material) : out_(out) {
        if (material == nullptr) return;
        surface_.color = material->color;
        surface_.pattern = material->pattern;
        surface_.patternColor = material->patternColor;
        // A zero or negative scale is raised to the minimum.
        surface_.patternScale = std::max(material->patternScale, kMinPatternScale);
        surface_.texture = material->mainTexture;
    }

    void Add(Shape shape, const Mat4& model, engine::HandleId mesh = {}) {
        SceneDraw draw = surface_;
        draw.shape = shape;
        draw.model = model;
        draw.mesh = mesh;
        out_.push_back(draw);
    }

    // A capsule of radius r and full height h along y, in shape space: a cylinder for the
    // straight part and a sphere at each end.
    void AddCapsule(const Mat4& frame, float radius, float height) {
        // The height includes both round ends. Radius 0.5 and height 2 give a cylinder 1 long with
        // spheres of diameter 1 centred at -0.5 and 0.5. When the height is no more than the
        // diameter, the cylinder is left out and both spheres sit at the centre.
        const float straight = std::max(height - 2.0f * radius, 0.0f);
        const float diameter = 2.0f * radius;
        if (straight > 0.0f) Add(Shape::Cylinder, frame * Scale({diameter, straight, diameter}));
        for (const float end : {-0.5f * straight, 0.5f * straight}) {
            Add(Shape::Sphere, frame * Translate({0.0f, end, 0.0f}) * Scale(Vec3(diameter)));
        }
    }

private:
    std::vector<SceneDraw>& out_;
    SceneDraw surface_;
};

// A shape group: every shape in its own material, in the object's frame.
void AddGroupOf(const Mat4& local, const engine::ShapeRenderer& renderer, std::vector<SceneDraw>& out) {
    for (const engine::RenderShape& part : renderer.shapes) {
        Drawer drawer(out, renderer.MaterialOf(part));
        // The part's frame is built with unit scale and the size is applied per shape, because a
        // capsule must work out its straight part from the real measures; stretching a finished
        // capsule would distort its round ends.
        const Mat4 frame = local * engine::math::TRS(part.position, part.rotation, Vec3(1.0f));
        switch (part.shape) {
            case engine::ShapeKind::Box: drawer.Add(Shape::Box, frame * Scale(part.size)); break;
            case engine::ShapeKind::Sphere: drawer.Add(Shape::Sphere, frame * Scale(part.size)); break;
            case engine::ShapeKind::Cylinder: drawer.Add(Shape::Cylinder, frame * Scale(part.size)); break;
            case engine::ShapeKind::Capsule:
                // For a capsule, size.x is the diameter and size.y the full height; size.z is not
                // used. Negative sizes count as their absolute value.
                drawer.AddCapsule(frame, 0.5f * std::abs(part.size.x), std::abs(part.size.y));
                break;
        }
    }
}

void AddShapesOf(const engine::GameObject& object, const engine::Renderer& renderer, std::vector<SceneDraw>& out) {
    const Mat4 local = object.transform().localToWorldMatrix();
    // A shape group brings its own shapes and materials, so the object's colliders and mesh name
    // are not looked at.
    if (const auto* group = dynamic_cast<const engine::ShapeRenderer*>(&renderer)) {
        AddGroupOf(local, *group, out);
        return;
    }
    // Only the first material is used here, whatever shape is found below.
    Drawer drawer(out, renderer.materials.empty() ? nullptr : &renderer.materials.front());
    // The first enabled collider of a known kind, in component order, decides the shape and ends
    // the search. An object with a box and then a sphere is drawn as a box.
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(component.get())) {
            drawer.Add(Shape::Box, local * Translate(box->center) * Scale(box->size));
            return;
        }
        if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(component.get())) {
            drawer.Add(Shape::Sphere, local * Translate(sphere->center) * Scale(Vec3(2.0f * sphere->radius)));
            return;
        }
        if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(component.get())) {
            drawer.AddCapsule(local * Translate(capsule->center) * AxisTurn(capsule->direction), capsule->radius,
                              capsule->height);
            return;
        }
        if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(component.get())) {
            // A mesh collider without triangles doesn't end the search; later components, and then
            // the mesh name, can still give a shape.
            if (!mesh->triangles.empty()) {
                drawer.Add(Shape::Mesh, local, mesh->handle());
                return;
            }
        }
    }
    // Reached when no collider gave a shape. Any name not listed here, an empty one included, is
    // drawn as a box.
    const std::string& name = renderer.mesh;
    if (name == "Sphere") {
        drawer.Add(Shape::Sphere, local);
    } else if (name == "Capsule") {
        drawer.AddCapsule(local, 0.5f, 2.0f);
    } else if (name == "Cylinder") {
        drawer.Add(Shape::Cylinder, local * Scale({1.0f, 2.0f, 1.0f}));
    } else if (name == "Quad") {
        drawer.Add(Shape::Quad, local);
    } else if (name == "Plane") {
        // The quad turned to face up (its -z normal onto +y), ten metres a side.
        const Mat4 up = glm::rotate(Mat4(1.0f), glm::radians(-90.0f), Vec3(1, 0, 0));
        drawer.Add(Shape::Quad, local * up * Scale({10.0f, 10.0f, 1.0f}));
    } else {
        drawer.Add(Shape::Box, local);
    }
}

Vec3 Rgb(engine::Color c) { return {c.r, c.g, c.b}; }

// What a camera sees, for a picture of this aspect (width / height).
CameraView ViewOf(const engine::World& world, const engine::Camera& camera, float aspect) {
    const engine::Transform& pose = camera.transform();
    CameraView view;
    view.position = pose.position();
    view.forward = pose.forward();
    // The game's eye space looks down +z (left-handed); OpenGL's looks down -z: mirror z.
    const Mat4 eyeToWorld = Translate(view.position) * glm::mat4_cast(pose.rotation());
    // Read from right to left: the inverse brings a world point into the camera's frame, then z is
    // mirrored. A point 5 metres straight ahead has z = 5 in that frame and -5 after the mirror.
    // The frame is built from position and rotation only, so the camera object's scale has no
    // effect.
    view.view = Scale({1.0f, 1.0f, -1.0f}) * glm::inverse(eyeToWorld);
    // Kept away from 0 and 180 degrees, where the tangent of the half angle is zero or unbounded
    // and the projection breaks down.
    view.fovY = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    const float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    // Keeps the far plane beyond the near one, since equal planes would divide by zero: near 0.3
    // with far 0.1 gives a far plane of 0.6.
    const float farPlane = std::max(camera.farClipPlane, nearPlane * 2.0f);
    view.projection = glm::perspective(view.fovY, std::max(aspect, 0.01f), nearPlane, farPlane);
    view.effects = camera.effects;
    view.look = LookOf(world);
    return view;
}

}  // namespace

std::optional<CameraView> MainCameraView(const engine::World& world, float aspect) {
    const engine::Camera* camera = engine::ScreenCamera(world);
    if (camera == nullptr) return std::nullopt;
    return ViewOf(world, *camera, aspect);
}

std::vector<TextureView> TextureViews(const engine::World& world) {
    // Texture views have a fixed shape of their own, independent of the window's.
    constexpr float kAspect = static_cast<float>(kTextureViewWidth) / static_cast<float>(kTextureViewHeight);
    std::vector<TextureView> out;
    for (const engine::TextureCamera& target : engine::TextureCameras(world)) {
        CameraView view = ViewOf(world, *target.camera, kAspect);
        view.effects.clear();  // the picture on a screen is the camera's plain view
        out.push_back({target.texture, std::move(view)});
    }
    return out;
}

std::vector<SceneDraw> CollectSceneDraws(const engine::World& world) {
    std::vector<SceneDraw> out;
    for (const engine::Renderer* renderer : world.FindObjectsOfType<engine::Renderer>()) {
        if (!renderer->enabled()) continue;
        const engine::GameObject& object = renderer->gameObject();
        // Objects inside a canvas are left out of the scene's draws.
        if (engine::InsideCanvas(object)) continue;
        AddShapesOf(object, *renderer, out);
    }
    return out;
}

std::vector<SceneLight> CollectLights(const engine::World& world) {
    std::vector<SceneLight> out;
    for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
        if (!light->enabled()) continue;
        const engine::Transform& pose = light->transform();
        SceneLight l;
        l.type = light->type;
        l.position = pose.position();
        l.direction = pose.forward();
        // A negative intensity counts as no light instead of taking light away.
        l.color = Vec3(light->color.r, light->color.g, light->color.b) * std::max(light->intensity, 0.0f);
        l.range = std::max(light->range, 0.01f);
        const float halfAngle = std::clamp(light->spotAngle, 0.0f, 179.0f) * 0.5f;
        // The spot angle spans the whole cone, so it is halved first. An angle of 60 gives a rim
        // at 30 degrees (cosine about 0.87) and a fully lit core out to 15 degrees (about 0.97).
        // The inner cosine is the larger one, as cosine falls when the angle grows.
        l.spotCos = std::cos(glm::radians(halfAngle));
        // The core is lit fully; the outer half of the cone fades out, as a flashlight's rim does.
        l.spotInnerCos = std::cos(glm::radians(halfAngle * 0.5f));
        out.push_back(l);
    }
    return out;
}

std::vector<SceneLight> NearestLights(std::vector<SceneLight> lights, Vec3 eye, std::size_t count) {
    // When all the lights fit, they come back in their given order, unsorted.
    if (lights.size() <= count) return lights;
    auto gap = [eye](const SceneLight& light) {
        // Below any gap a placed light can have, so directional lights, which reach everywhere,
        // are kept first.
        if (light.type == engine::LightType::Directional) return -1.0f;
        // Measures how far the eye is outside the light's reach, not the distance to the light
        // itself: a light 14 metres away with range 10 has a gap of 4. Inside the range the gap is
        // 0, however near the light is.
        return std::max(glm::distance(light.position, eye) - light.range, 0.0f);
    };
    // Many lights can tie at gap 0; a stable sort leaves them in their given order, so the choice
    // among them follows the input.
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const SceneLight& a, const SceneLight& b) { return gap(a) < gap(b); });
    lights.resize(count);
    return lights;
}

SceneLook LookOf(const engine::World& world) {
    SceneLook look;
    if (const engine::RenderSettings* settings = engine::RenderSettings::Find(world)) {
        // Stays false when the world has no render settings; the look then keeps its defaults,
        // though a glow below can still change the sky and fog colours.
        look.set = true;
        look.ambient = Rgb(settings->ambientLight);
        look.sky = engine::Color{settings->skyColor.r, settings->skyColor.g, settings->skyColor.b, 1.0f};
        look.fog = settings->fog;
        look.fogColor = Rgb(settings->fogColor);
        look.fogStart = settings->fogStartDistance;
        look.fogEnd = settings->fogEndDistance;
    }
    // A lightning flash lights up the clouds: the sky and the air far off take on its light.
    Vec3 glow{0.0f};
    for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
        if (!light->enabled() || light->skyGlow <= 0.0f) continue;
        // The glow share is capped at 1 but the intensity is not, and several lights add up. A
        // share of 0.25 at intensity 2 adds half the light's colour.
        glow += Rgb(light->color) * (std::min(light->skyGlow, 1.0f) * std::max(light->intensity, 0.0f));
    }
    if (glow != Vec3(0.0f)) {
        // Each channel is capped at 1 by itself, so a strong coloured glow drifts towards white.
        const Vec3 sky = glm::min(Vec3(look.sky.r, look.sky.g, look.sky.b) + glow, Vec3(1.0f));
        look.sky = engine::Color{sky.x, sky.y, sky.z, 1.0f};
        look.fogColor = glm::min(look.fogColor + glow, Vec3(1.0f));
    }
    return look;
}

std::optional<ScreenPoint> ProjectToWindow(const CameraView& camera, Vec3 world, engine::Vec2 windowSize) {
    // Depth is measured along the view direction, not as the straight distance to the point, which
    // is what the scale in WorldProjection needs.
    const float depth = glm::dot(world - camera.position, camera.forward);
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(world, 1.0f);
    // Points at or behind the camera are dropped before the division by w; otherwise they would
    // divide by nearly zero or appear mirrored. Points off to the side still return a pixel, which
    // may lie outside the window.
    if (clip.w <= 1e-6f || depth <= 0.0f) return std::nullopt;
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    // Window y grows downwards while normalised y grows upwards, hence the flip. In a 1280 by 720
    // window (0, 0) lands on (640, 360), and a normalised y of 1 on the top edge.
    return ScreenPoint{{(ndcX * 0.5f + 0.5f) * windowSize.x, (0.5f - ndcY * 0.5f) * windowSize.y}, depth};
}

engine::ProjectWorld WorldProjection(const CameraView& camera, engine::Vec2 windowSize) {
    // The camera and size are captured by copy, so the returned function can outlive both
    // arguments but keeps showing the view as it was when made.
    return [camera, windowSize](Vec3 world) -> std::optional<engine::WorldSpot> {
        const std::optional<ScreenPoint> point = ProjectToWindow(camera, world, windowSize);
        if (!point) return std::nullopt;
        // The view's height spans 2 × depth × tan(fov / 2) metres at that depth.
        return engine::WorldSpot{point->pixel, windowSize.y / (2.0f * point->depth * std::tan(0.5f * camera.fovY))};
    };
}

}  // namespace desktop
