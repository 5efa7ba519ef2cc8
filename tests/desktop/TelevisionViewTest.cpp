// The television in the window: cameras drawing into a render texture are texture views drawn
// before the window's view, at the screen's shape and without screen effects, the deepest one
// holding the picture; the screen's material names the texture; the window shows the main camera,
// or while it is off the television set's own eye, never a camera drawing into a texture. On the
// Office's real content the security set names one texture throughout and hands the window to its
// eye and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop/SceneView.h"
#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "game/level/CameraRender.h"
#include "game/level/MonsterItemTrap.h"
#include "game/level/cameramovements.h"
#include "tests/app/PlaySession.h"

namespace desktop {
namespace {

using engine::Vec3;

// The draw whose model places its centre at this world point, or null.
const SceneDraw* DrawAt(const std::vector<SceneDraw>& draws, Vec3 centre) {
    const auto it = std::find_if(draws.begin(), draws.end(), [&](const SceneDraw& d) {
        return glm::distance(Vec3(d.model[3]), centre) < 1e-3f;
    });
    return it == draws.end() ? nullptr : &*it;
}

TEST(TelevisionViewTest, TelevisionCamerasDrawIntoTheScreensTextureAndNeverIntoTheWindow) {
    engine::World world;
    engine::GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0.0f, 1.0f, 0.0f});
    const auto tvCamera = [&](const char* name, Vec3 at, int depth) -> engine::Camera& {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        engine::Camera& c = go.AddComponent<engine::Camera>();
        c.targetTexture = "TVScreen";
        c.depth = depth;
        c.SetEffectEnabled("Grain", true);
        return c;
    };
    engine::Camera& low = tvCamera("TVCamera2", {-8.0f, 3.0f, -30.0f}, -1);
    tvCamera("TVCamera1", {8.0f, 3.0f, -30.0f}, 0);
    engine::GameObject& screen = world.CreateObject("TVScreen");
    screen.transform().SetPosition({0.0f, 1.6f, -16.0f});
    engine::Renderer& glass = screen.AddComponent<engine::Renderer>();
    glass.mesh = "Quad";
    glass.materials.front().mainTexture = "TVScreen";
    engine::GameObject& setEye = world.CreateObject("Eye");
    setEye.transform().SetPosition({0.0f, 1.6f, -14.8f});
    setEye.AddComponent<engine::Camera>();
    setEye.SetActive(false);

    ASSERT_TRUE(MainCameraView(world, 1.0f));
    EXPECT_EQ(MainCameraView(world, 1.0f)->position, (Vec3{0.0f, 1.0f, 0.0f})) << "the player's view has the window";
    std::vector<TextureView> textures = TextureViews(world);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].texture, "TVScreen");
    EXPECT_EQ(textures[0].camera.position, (Vec3{8.0f, 3.0f, -30.0f})) << "the deepest camera holds the picture";
    const engine::Mat4& p = textures[0].camera.projection;
    EXPECT_NEAR(p[1][1] / p[0][0], static_cast<float>(kTextureViewWidth) / kTextureViewHeight, 1e-4f)
        << "drawn at the texture's shape, not the window's";
    EXPECT_TRUE(textures[0].camera.effects.empty()) << "a screen shows the camera's plain view";
    const std::vector<SceneDraw> draws = CollectSceneDraws(world);
    const SceneDraw* shown = DrawAt(draws, {0.0f, 1.6f, -16.0f});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture, "TVScreen") << "the screen's draw names the picture it shows";

    // The television takes the view: the player's camera goes off, the set's eye comes on.
    eye.SetActive(false);
    EXPECT_FALSE(MainCameraView(world, 1.0f)) << "no camera drawing into a texture takes the window";
    setEye.SetActive(true);
    ASSERT_TRUE(MainCameraView(world, 1.0f));
    EXPECT_EQ(MainCameraView(world, 1.0f)->position, (Vec3{0.0f, 1.6f, -14.8f}));
    low.depth = 3;
    EXPECT_EQ(TextureViews(world).at(0).camera.position, (Vec3{-8.0f, 3.0f, -30.0f}));

    for (engine::Camera* c : world.FindObjectsOfType<engine::Camera>()) c->targetTexture.clear();
    EXPECT_TRUE(TextureViews(world).empty()) << "back on the screen, nothing draws into the texture";
}

// The Office's security television on the real content.
TEST(TelevisionViewTest, TheOfficesTelevisionShowsItsCamerasAndLendsTheWindowToItsEye) {
    app::test::PlaySession play{"Office"};
    ASSERT_TRUE(play.ok());
    play.Frames(10);
    ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
    play.Frames(2);
    engine::GameObject* view = play.Find("OfficeEvents/Security/TVView");
    engine::GameObject* screen = play.Find("OfficeEvents/Security/TVScreen");
    engine::GameObject* watch = play.Find("OfficeEvents/Security/Watch");
    ASSERT_TRUE(view != nullptr && screen != nullptr && watch != nullptr);
    const auto* render = view->GetComponent<level::CameraRender>();
    ASSERT_NE(render, nullptr);
    const Vec3 centre = screen->transform().position();
    const auto screenTexture = [&] {
        const std::vector<SceneDraw> draws = CollectSceneDraws(play.world());
        const SceneDraw* draw = DrawAt(draws, centre);
        return draw == nullptr ? std::string("(not drawn)") : draw->texture;
    };
    EXPECT_EQ(screenTexture(), render->materialtv) << "the screen shows the texture the set's cameras draw into";
    const auto drawn = [&] {
        std::vector<std::string> out;
        for (const TextureView& t : TextureViews(play.world())) out.push_back(t.texture);
        return out;
    };
    EXPECT_EQ(drawn(), std::vector<std::string>{render->materialtv}) << "the security feed runs from the start";

    // The room's set-up switches the view on; 0.1 s later the player's camera is off.
    watch->GetComponent<level::MonsterItemTrap>()->ActivateObject();
    play.Frames(12);
    const float aspect = 16.0f / 9.0f;
    std::optional<CameraView> window = MainCameraView(play.world(), aspect);
    ASSERT_TRUE(window) << "the set's eye has the window";
    EXPECT_EQ(window->position, play.Find("OfficeEvents/Security/TVView/Eye")->transform().position());
    const std::optional<ScreenPoint> seen = ProjectToWindow(*window, centre, {1280.0f, 720.0f});
    ASSERT_TRUE(seen) << "the eye faces the screen";
    EXPECT_GT(seen->pixel.x, 160.0f);
    EXPECT_LT(seen->pixel.x, 640.0f) << "left of the keypad";
    EXPECT_NEAR(seen->pixel.y, 360.0f, 40.0f);
    EXPECT_EQ(drawn(), std::vector<std::string>{render->materialtv});

    // Leaving: a second later both cameras draw to the screen again and the player has the window.
    play.Find("OfficeEvents/Security/TVBack")->GetComponent<level::cameramovements>()->OnCamera();
    play.Frames(65);
    EXPECT_TRUE(drawn().empty());
    window = MainCameraView(play.world(), aspect);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->position, play.Find("Player/Main Camera")->transform().position());
}

}  // namespace
}  // namespace desktop
