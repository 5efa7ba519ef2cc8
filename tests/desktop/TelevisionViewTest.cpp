// The window's picture while a television view has the screen: with the player's camera off,
// the deepest camera drawing into a texture stands for the television's picture; a camera
// drawing into a texture never takes the screen from a main camera.
#include <gtest/gtest.h>

#include "app/desktop/SceneView.h"
#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace desktop {
namespace {

TEST(TelevisionViewTest, TheTelevisionsPictureFillsTheWindowOnlyWhileThePlayersCameraIsOff) {
    engine::World world;
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0.0f, 1.0f, 0.0f});
    const auto tvCamera = [&](const char* name, engine::Vec3 at, int depth) -> engine::Camera& {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        engine::Camera& c = go.AddComponent<engine::Camera>();
        c.targetTexture = "TVScreen";
        c.depth = depth;
        return c;
    };
    engine::Camera& low = tvCamera("TVCamera2", {-8.0f, 3.0f, -30.0f}, -1);
    tvCamera("TVCamera1", {8.0f, 3.0f, -30.0f}, 0);
    world.CreateObject("Loose").AddComponent<engine::Camera>().depth = 5;  // draws to the screen: not a television

    ASSERT_TRUE(MainCameraView(world, 1.0f));
    EXPECT_EQ(MainCameraView(world, 1.0f)->position, (engine::Vec3{0.0f, 1.0f, 0.0f})) << "the player's view wins";

    eye.SetActive(false);
    auto view = MainCameraView(world, 1.0f);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->position, (engine::Vec3{8.0f, 3.0f, -30.0f})) << "the deepest television camera";

    low.depth = 3;
    EXPECT_EQ(MainCameraView(world, 1.0f)->position, (engine::Vec3{-8.0f, 3.0f, -30.0f}));
    for (engine::Camera* c : world.FindObjectsOfType<engine::Camera>()) c->targetTexture.clear();
    EXPECT_FALSE(MainCameraView(world, 1.0f)) << "back on the screen, no television has it";
}

}  // namespace
}  // namespace desktop
