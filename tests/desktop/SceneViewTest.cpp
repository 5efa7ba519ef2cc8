// What the window draws of the 3D scene (app/desktop/SceneView.h): one shape per renderer, sized
// by the collider when there is one, a shape group's shapes in their own materials, the materials'
// patterns, the lights the shader gets, the scene's look, and a camera that looks down the game's
// +z with x to the right.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/SceneView.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/desktop/ExampleFigure.h"
#include "tests/engine/render/FieldJson.h"

namespace desktop {
namespace {

using engine::Vec3;

// The shape-space point p in world space.
Vec3 Apply(const engine::Mat4& m, Vec3 p) { return Vec3(m * glm::vec4(p, 1.0f)); }

// Compares the draw list by index, so it depends on draws coming in the order the objects were
// created, with a capsule taking three places in a row.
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
    // The mesh name means nothing to the view; the capsule collider is what makes this a cylinder
    // with two spheres.
    add("Pill", "Thing", {0.0f, 0.0f, 0.0f}).AddComponent<engine::CapsuleCollider>();
    add("Statue", "Statue_mesh", {0.0f, 0.0f, 0.0f});
    engine::GameObject& hidden = add("Hidden", "Cube", {0.0f, 0.0f, 0.0f});
    hidden.GetComponent<engine::Renderer>()->SetEnabled(false);
    engine::GameObject& canvas = world.CreateObject("Canvas");
    // The layer is set on the canvas, and the renderer sits on its child, so this covers an object
    // left out because of the canvas above it.
    canvas.SetLayer(engine::kUiLayer);
    world.CreateObject("Picture", &canvas.transform()).AddComponent<engine::Renderer>().mesh = "Quad";

    const std::vector<SceneDraw> draws = CollectSceneDraws(world);
    // Crate, Ball, the capsule's cylinder and two end spheres, Statue; nothing hidden or on a canvas.
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[0].shape, Shape::Box);
    EXPECT_EQ(draws[0].color, (engine::Color{0.5f, 0.1f, 0.1f, 1.0f}));
    // The shapes are one unit wide around their centre, so (0.5, 0.5, 0.5) is a corner. In x it
    // lands at 1 + 0 + 0.5 × 2 = 2, in y at 0.5 + 0.5 × 1 = 1, in z at 0.5 × 4 = 2.
    const Vec3 corner = Apply(draws[0].model, {0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x, 2.0f, 1e-5f) << "the box collider's size and centre, at the object";
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 2.0f, 1e-5f);
    EXPECT_EQ(draws[1].shape, Shape::Sphere);
    EXPECT_EQ(draws[2].shape, Shape::Cylinder);
    EXPECT_NEAR(Apply(draws[2].model, {0.0f, 0.5f, 0.0f}).y, 0.5f, 1e-5f) << "straight part: height 2 less two radii of 0.5";
    // Index 4 is the upper sphere: its centre sits at 0.5, the end of the straight part, and its
    // radius adds another 0.5.
    EXPECT_NEAR(Apply(draws[4].model, {0.0f, 0.5f, 0.0f}).y, 1.0f, 1e-5f) << "the top sphere reaches the capsule's end";
    EXPECT_EQ(draws[5].shape, Shape::Box) << "an unknown mesh is a box";
}

TEST(SceneViewTest, TheCameraLooksDownPlusZWithXToTheRight) {
    engine::World world;
    EXPECT_FALSE(MainCameraView(world, 16.0f / 9.0f)) << "no main camera, no view";
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().fieldOfView = 90.0f;
    // Ten metres back from the origin and one up, so points at z = 0 have a depth of 10 and y = 1
    // is the middle of the picture.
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
    // The point is 5 to the right of and 5 above the view's axis, half of the 10 metre span, so it
    // lies half of 400 pixels from the centre: x = 400 + 200 and y = 400 - 200, as pixel rows
    // count downwards.
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->pixel.x, 600.0f, 1e-2f) << "+x is to the right on the screen";
    EXPECT_NEAR(right->pixel.y, 200.0f, 1e-2f) << "+y is up";
    EXPECT_FALSE(ProjectToWindow(*view, {0.0f, 1.0f, -20.0f}, window)) << "behind the camera";

    // Turned 90 degrees about y, it looks down +x.
    eye.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const auto turned = MainCameraView(world, 1.0f);
    // Ten metres along +x from the eye, at its height, which is straight ahead after the turn.
    const auto side = ProjectToWindow(*turned, {10.0f, 1.0f, -10.0f}, window);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->pixel.x, 400.0f, 1e-2f);
}

// Gives the figure a position, a turn and a scale of 2 together, so a transform left out or
// applied in the wrong order moves the expected points.
TEST(SceneViewTest, AShapeGroupIsDrawnAsItsShapesInTheirMaterialsWhereverItsObjectGoes) {
    engine::World world;
    engine::GameObject& figure = world.CreateObject("Figure");
    figure.transform().SetPosition({4.0f, 0.0f, 2.0f});
    figure.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    figure.transform().SetLocalScale(Vec3(2.0f));
    figure.AddComponent<engine::BoxCollider>().size = {9.0f, 9.0f, 9.0f};  // not what is drawn
    auto& group = figure.AddComponent<engine::ShapeRenderer>();
    engine::test::ReadFields(group, engine::Json::parse(test::kExampleFigureFields));

    const std::vector<SceneDraw> draws = CollectSceneDraws(world);
    // The capsule's cylinder and two end spheres, the head, two arms, two feet.
    ASSERT_EQ(draws.size(), 8u);
    // Draws follow the order of the group's shapes: 0 to 2 the capsule, 3 the head, 4 and 5 the
    // arms, 6 and 7 the feet. The materials are found by index as well, 1 for the head and 2 for
    // the feet.
    EXPECT_EQ(draws[0].shape, Shape::Cylinder);
    EXPECT_EQ(draws[3].shape, Shape::Sphere);
    EXPECT_EQ(draws[3].color, group.materials[1].color) << "the head in the skin's material";
    EXPECT_EQ(draws[6].shape, Shape::Box);
    EXPECT_EQ(draws[6].color, group.materials[2].color);
    const Vec3 head = Apply(draws[3].model, Vec3(0.0f));
    // The head sits on the figure's own axis, so the turn leaves it above the object's x of 4.
    EXPECT_NEAR(head.x, 4.0f, 1e-4f);
    EXPECT_NEAR(head.y, 2.0f * test::kFigureHeadHeight, 1e-4f) << "the object's scale applies";
    const Vec3 crown = Apply(draws[3].model, {0.0f, 0.5f, 0.0f});
    // From centre to crown is half the height: 0.5 × 0.4 × 2 = 0.4.
    EXPECT_NEAR(crown.y - head.y, 0.4f, 1e-4f) << "the head's own size, scaled: 0.4 m high, twice";
    // Turned 90 degrees about y, the figure's left (-x) is the world's +z.
    const Vec3 leftFoot = Apply(draws[6].model, Vec3(0.0f));
    // In the figure's space the foot is 0.12 to the left and 0.05 forward. The turn sends left to
    // +z and forward to +x, and the scale doubles both, giving z = 2.24 and x = 4.1.
    EXPECT_NEAR(leftFoot.z, 2.0f + 2.0f * 0.12f, 1e-4f);
    EXPECT_NEAR(leftFoot.x, 4.0f + 2.0f * 0.05f, 1e-4f);
    // The capsule's top reaches the capsule's full height.
    EXPECT_NEAR(Apply(draws[2].model, {0.0f, 0.5f, 0.0f}).y, 2.0f * (1.05f + 0.6f), 1e-4f);

    group.SetEnabled(false);
    // The box collider is still there and enabled, so this also shows that a collider draws
    // nothing without a renderer.
    EXPECT_TRUE(CollectSceneDraws(world).empty()) << "hiding the renderer hides every shape";
}

// A fresh renderer already has one material, which front() relies on here. The second object
// carries a negative scale to reach the lower limit that the view puts on pattern sizes.
TEST(SceneViewTest, EachDrawCarriesItsMaterialsPattern) {
    engine::World world;
    auto& floor = world.CreateObject("Floor").AddComponent<engine::Renderer>();
    floor.materials.front().color = {0.8f, 0.8f, 0.8f, 1.0f};
    floor.materials.front().pattern = engine::MaterialPattern::Checker;
    floor.materials.front().patternColor = {0.1f, 0.1f, 0.1f, 1.0f};
    floor.materials.front().patternScale = 0.5f;
    auto& broken = world.CreateObject("Broken").AddComponent<engine::Renderer>();
    broken.materials.front().pattern = engine::MaterialPattern::Tiles;
    broken.materials.front().patternScale = -2.0f;

    const std::vector<SceneDraw> draws = CollectSceneDraws(world);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].pattern, engine::MaterialPattern::Checker);
    EXPECT_EQ(draws[0].patternColor, (engine::Color{0.1f, 0.1f, 0.1f, 1.0f}));
    EXPECT_EQ(draws[0].patternScale, 0.5f);
    EXPECT_EQ(draws[1].patternScale, kMinPatternScale) << "a size at or below nothing is drawn at the smallest";
}

TEST(SceneViewTest, TheViewCarriesTheScenesAmbientLightSkyAndFog) {
    engine::World world;
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    // The look is copied out, because the view it comes from is a temporary that ends with the
    // statement.
    const SceneLook plain = MainCameraView(world, 1.0f)->look;
    EXPECT_FALSE(plain.set) << "a scene without settings gets the plain look";
    EXPECT_FALSE(plain.fog);

    auto& settings = world.CreateObject("Level").AddComponent<engine::RenderSettings>();
    settings.ambientLight = {0.1f, 0.2f, 0.3f, 1.0f};
    // The alpha of 0.5 is deliberate input for the check below, where the sky comes out with an
    // alpha of 1.
    settings.skyColor = {0.0f, 0.0f, 0.2f, 0.5f};
    settings.fog = true;
    settings.fogColor = {0.3f, 0.2f, 0.1f, 1.0f};
    settings.fogStartDistance = 3.0f;
    settings.fogEndDistance = 25.0f;
    const SceneLook look = MainCameraView(world, 1.0f)->look;
    EXPECT_TRUE(look.set);
    // Ambient and fog colours reach the view as three channels, without their alpha.
    EXPECT_EQ(look.ambient, Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(look.sky, (engine::Color{0.0f, 0.0f, 0.2f, 1.0f})) << "the sky is opaque";
    EXPECT_TRUE(look.fog);
    EXPECT_EQ(look.fogColor, Vec3(0.3f, 0.2f, 0.1f));
    EXPECT_EQ(look.fogStart, 3.0f);
    EXPECT_EQ(look.fogEnd, 25.0f);
}

// Two halves: CollectLights turns the world's light components into SceneLights, then
// NearestLights is tried on a handmade list, where distances and ranges can be set freely.
TEST(SceneViewTest, LightsComeWithTheirConeAndTheNearestAreKeptWhenThereAreTooMany) {
    engine::World world;
    engine::GameObject& torch = world.CreateObject("Flashlight");
    torch.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // pointing down
    engine::Light& spot = torch.AddComponent<engine::Light>();
    spot.type = engine::LightType::Spot;
    spot.spotAngle = 60.0f;
    spot.color = {1.0f, 0.5f, 0.0f, 1.0f};
    spot.intensity = 2.0f;
    engine::GameObject& off = world.CreateObject("Off");
    off.AddComponent<engine::Light>().SetEnabled(false);

    std::vector<SceneLight> lights = CollectLights(world);
    ASSERT_EQ(lights.size(), 1u) << "a switched-off light does not shine";
    // An unturned light points along +z; 90 degrees about x tips that to -y.
    EXPECT_NEAR(lights[0].direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(lights[0].color, Vec3(2.0f, 1.0f, 0.0f)) << "colour times intensity";
    // spotAngle is the full opening of the cone, so the edge lies 30 degrees off the axis.
    EXPECT_NEAR(lights[0].spotCos, std::cos(glm::radians(30.0f)), 1e-5f);
    // The cosine falls as the angle grows, so a larger value means a narrower cone.
    EXPECT_GT(lights[0].spotInnerCos, lights[0].spotCos) << "the fully lit core is inside the cone";

    auto point = [](float x, float range) {
        SceneLight light;
        light.position = {x, 0.0f, 0.0f};
        light.range = range;
        return light;
    };
    SceneLight moon;
    moon.type = engine::LightType::Directional;
    // Placed far away on purpose: if the position counted for a directional light, this one would
    // be the first to go.
    moon.position = {1000.0f, 0.0f, 0.0f};
    // Reach gaps from the eye at the origin: 20, 0 (reaches it), 5, none for the moon, 0.
    const std::vector<SceneLight> many{point(30.0f, 10.0f), point(2.0f, 10.0f), point(-15.0f, 10.0f), moon,
                                       point(0.0f, 1.0f)};
    // The gap is the distance less the range, and no lower than 0: 30 - 10 = 20 and 15 - 10 = 5.
    // With three places, the lights at 30 and -15 drop out.
    const std::vector<SceneLight> kept = NearestLights(many, Vec3(0.0f), 3);
    ASSERT_EQ(kept.size(), 3u);
    // The moon is fourth in the list but comes out first, so the result is ordered by gap and not
    // by input, with directional lights ahead of gaps of 0.
    EXPECT_EQ(kept[0].type, engine::LightType::Directional) << "a directional light reaches everywhere";
    EXPECT_EQ(kept[1].position.x, 2.0f) << "lights that reach the eye keep their order";
    EXPECT_EQ(kept[2].position.x, 0.0f);
    EXPECT_EQ(NearestLights(many, Vec3(0.0f), 8).size(), many.size()) << "few enough: all of them";
}

}  // namespace
}  // namespace desktop
