// Where cameras draw: the window shows the main camera, or while it is off the deepest other
// camera drawing to the screen; a camera with a target texture draws only into it, the deepest
// of a texture's cameras holding its picture; switched-off cameras draw nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

class CameraTargetsTest : public ::testing::Test {
protected:
    Camera& Add(const char* name, int depth, std::string target = "") {
        GameObject& go = world.CreateObject(name);
        Camera& camera = go.AddComponent<Camera>();
        camera.depth = depth;
        camera.targetTexture = std::move(target);
        return camera;
    }
    // "texture=camera" for each texture drawn, in order.
    std::vector<std::string> Textures() const {
        std::vector<std::string> out;
        for (const TextureCamera& t : TextureCameras(world)) out.push_back(t.texture + "=" + t.camera->gameObject().name());
        return out;
    }
    std::string Screen() const {
        const Camera* camera = ScreenCamera(world);
        return camera == nullptr ? "none" : camera->gameObject().name();
    }
    World world;
};

TEST_F(CameraTargetsTest, TheMainCameraHasTheWindowAndTelevisionCamerasDrawOnlyIntoTheirTexture) {
    Camera& main = Add("Main Camera", -5);
    main.gameObject().SetTag("MainCamera");
    Camera& tv1 = Add("TVCamera1", 0, "TVScreen");
    Camera& tv2 = Add("TVCamera2", -1, "TVScreen");
    Add("Mirror", 0, "MirrorPicture");
    Camera& eye = Add("TVEye", 2);
    eye.gameObject().SetActive(false);

    EXPECT_EQ(Screen(), "Main Camera") << "the main camera wins over deeper screen cameras";
    EXPECT_EQ(Textures(), (std::vector<std::string>{"TVScreen=TVCamera1", "MirrorPicture=Mirror"}));

    // The television takes the view: the player's camera goes off, the set's own eye comes on.
    main.gameObject().SetActive(false);
    eye.gameObject().SetActive(true);
    EXPECT_EQ(Screen(), "TVEye") << "a camera with a target never draws into the window";
    tv2.depth = 3;
    EXPECT_EQ(Textures(), (std::vector<std::string>{"TVScreen=TVCamera2", "MirrorPicture=Mirror"}))
        << "the deepest camera holds the texture's picture";
    tv2.SetEnabled(false);
    EXPECT_EQ(Textures(), (std::vector<std::string>{"TVScreen=TVCamera1", "MirrorPicture=Mirror"}));

    // Handed back: the targets are cleared and the player's camera is on again.
    tv1.targetTexture.clear();
    tv2.targetTexture.clear();
    eye.gameObject().SetActive(false);
    main.gameObject().SetActive(true);
    EXPECT_EQ(Screen(), "Main Camera");
    EXPECT_EQ(Textures(), (std::vector<std::string>{"MirrorPicture=Mirror"}));
}

TEST_F(CameraTargetsTest, WithoutAMainCameraTheDeepestScreenCameraHasTheWindow) {
    Camera& main = Add("Main Camera", 9, "Picture");
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Screen(), "none") << "a main camera drawing into a texture leaves the window empty";
    Add("Low", 1);
    Camera& high = Add("High", 4);
    Add("AlsoHigh", 4);
    EXPECT_EQ(Screen(), "High") << "the first of equals";
    high.SetEnabled(false);
    EXPECT_EQ(Screen(), "AlsoHigh");
    main.targetTexture.clear();
    EXPECT_EQ(Screen(), "Main Camera");
}

}  // namespace
}  // namespace engine
