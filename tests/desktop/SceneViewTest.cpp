// What the window draws of the 3D scene (app/desktop/SceneView.h): one shape per renderer, sized
// by the collider when there is one, and a camera that looks down the game's +z with x to the right.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/SceneView.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace desktop {
namespace {

using engine::Vec3;

// The shape-space point p in world space.
Vec3 Apply(const engine::Mat4& m, Vec3 p) { return Vec3(m * glm::vec4(p, 1.0f)); }

TEST(SceneViewTest, EachRendererIsOneShapeSizedByItsCollider) {
    engine::World world;
    auto add = [&world](const char* name, const char* mesh, Vec3 position) -> engine::GameObject& {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<engine::Renderer>().mesh = mesh;
        return go;
    };
    engine::GameObject& crate = add("Crate", "Cube", {1.0f, 0.0f, 0.0f});
    auto& box = crate.AddComponent<engine::BoxCollider>();
    box.size = {2.0f, 1.0f, 4.0f};
    box.center = {0.0f, 0.5f, 0.0f};
    crate.GetComponent<engine::Renderer>()->materials.front().color = {0.5f, 0.1f, 0.1f, 1.0f};
    add("Ball", "Sphere", {0.0f, 0.0f, 5.0f});
    add("Pill", "Thing", {0.0f, 0.0f, 0.0f}).AddComponent<engine::CapsuleCollider>();
    add("Statue", "Statue_mesh", {0.0f, 0.0f, 0.0f});
    engine::GameObject& hidden = add("Hidden", "Cube", {0.0f, 0.0f, 0.0f});
    hidden.GetComponent<engine::Renderer>()->SetEnabled(false);
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.SetLayer(engine::kUiLayer);
    world.CreateObject("Picture", &canvas.transform()).AddComponent<engine::Renderer>().mesh = "Quad";

    const std::vector<SceneDraw> draws = CollectSceneDraws(world);
    // Crate, Ball, the capsule's cylinder and two end spheres, Statue; nothing hidden or on a canvas.
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[0].shape, Shape::Box);
    EXPECT_EQ(draws[0].color, (engine::Color{0.5f, 0.1f, 0.1f, 1.0f}));
    const Vec3 corner = Apply(draws[0].model, {0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x, 2.0f, 1e-5f) << "the box collider's size and centre, at the object";
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 2.0f, 1e-5f);
    EXPECT_EQ(draws[1].shape, Shape::Sphere);
    EXPECT_EQ(draws[2].shape, Shape::Cylinder);
    EXPECT_NEAR(Apply(draws[2].model, {0.0f, 0.5f, 0.0f}).y, 0.5f, 1e-5f) << "straight part: height 2 less two radii of 0.5";
    EXPECT_NEAR(Apply(draws[4].model, {0.0f, 0.5f, 0.0f}).y, 1.0f, 1e-5f) << "the top sphere reaches the capsule's end";
    EXPECT_EQ(draws[5].shape, Shape::Box) << "an unknown mesh is a box";
}

TEST(SceneViewTest, TheCameraLooksDownPlusZWithXToTheRight) {
    engine::World world;
    EXPECT_FALSE(MainCameraView(world, 16.0f / 9.0f)) << "no main camera, no view";
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().fieldOfView = 90.0f;
    eye.transform().SetPosition({0.0f, 1.0f, -10.0f});
    const auto view = MainCameraView(world, 1.0f);
    ASSERT_TRUE(view);
    const engine::Vec2 window{800.0f, 800.0f};

    const auto ahead = ProjectToWindow(*view, {0.0f, 1.0f, 0.0f}, window);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->pixel.x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead->pixel.y, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead->depth, 10.0f, 1e-4f);
    // 90 degrees: at 10 metres the view spans 10 metres each side of the centre.
    const auto right = ProjectToWindow(*view, {5.0f, 6.0f, 0.0f}, window);
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->pixel.x, 600.0f, 1e-2f) << "+x is to the right on the screen";
    EXPECT_NEAR(right->pixel.y, 200.0f, 1e-2f) << "+y is up";
    EXPECT_FALSE(ProjectToWindow(*view, {0.0f, 1.0f, -20.0f}, window)) << "behind the camera";

    // Turned 90 degrees about y, it looks down +x.
    eye.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const auto turned = MainCameraView(world, 1.0f);
    const auto side = ProjectToWindow(*turned, {10.0f, 1.0f, -10.0f}, window);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->pixel.x, 400.0f, 1e-2f);
}

}  // namespace
}  // namespace desktop
