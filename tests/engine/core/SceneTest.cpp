// Scene loads take effect after the frame; survivors stay; unknown names keep the scene.
#include "CoreFixture.h"

namespace engine::test {
namespace {

// Scenes are registered here in code and driven through a load request, one frame and a check of
// what is left in the world. The fixture's constructor registers Menu, Loading and Broken in that
// order, and loading by index relies on it. Each test starts with LoadSceneNow, which makes Menu
// active at once, while LoadScene only files a request that the next Frames(1) carries out.
// Behaviours write to the journal, so a test can see which scene was active when they ran.
class Menu : public Behaviour {
public:
    int written = 0;
    // Asks for a scene and then keeps writing: the writes still count.
    void LoadLevel() {
        world().scenes().LoadScene("Loading");
        written = 1;
        Note(std::string("after request, scene is ") + world().scenes().activeSceneName());
    }
};

class Music : public Behaviour {
public:
    void Awake() override { world().DontDestroyOnLoad(gameObject()); }
    void OnDestroy() override { Note("music destroyed"); }
};

class SceneTestBase : public CoreTest {
protected:
    SceneTestBase() {
        world.scenes().Register({"Menu", {}, [](World& w) {
            w.CreateObject("menu").AddComponent<Menu>();
            w.CreateObject("music").AddComponent<Music>();
        }});
        world.scenes().Register({"Loading", {}, [](World& w) { w.CreateObject("loader"); }});
        // The second field is a check that returns an error text. Its text here keeps the builder
        // from running, so no "never" object appears.
        world.scenes().Register({"Broken", [] { return std::string("bad field"); }, [](World& w) {
            w.CreateObject("never");
        }});
    }
};

TEST_F(SceneTestBase, LoadHappensAfterTheFrameAndSurvivorsStay) {
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    EXPECT_EQ(world.scenes().activeSceneIndex(), 0);
    Ref<GameObject> menu = world.Find("menu");
    Ref<GameObject> music = world.Find("music");
    Seconds(1.0f);
    EXPECT_NEAR(world.time().timeSinceLevelLoad(), 1.0f, 1e-4f);

    menu->GetComponent<Menu>()->LoadLevel();
    EXPECT_EQ(menu->GetComponent<Menu>()->written, 1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"after request, scene is Menu"});
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Loading");
    // The handle was taken while the object lived; it compares equal to null once the load has
    // destroyed it.
    EXPECT_EQ(menu, nullptr);
    EXPECT_NE(music, nullptr) << "the music survives the load";
    EXPECT_NE(world.Find("loader"), nullptr);
    EXPECT_EQ(world.time().timeSinceLevelLoad(), 0.0f);
    EXPECT_GT(world.time().time(), 1.0f) << "game time does not reset";

    // Loading by build index, and the loaded notification.
    std::vector<std::string> loaded;
    // Added after two loads, so the handler reports just the third.
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) { loaded.push_back(name); });
    world.scenes().LoadScene(0);
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
    // The survivor's Awake marks the new music too; the old one is still there.
    EXPECT_EQ(world.FindAll("music").size(), 2u);
}

TEST_F(SceneTestBase, UnknownOrBrokenScenesAreLoggedAndTheSceneStays) {
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    world.scenes().LoadScene("Nowhere");
    world.scenes().LoadScene(42);
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
    world.scenes().LoadScene("Broken");
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
    EXPECT_NE(world.Find("menu"), nullptr);
    EXPECT_EQ(world.Find("never"), nullptr);
    // One problem each for "Nowhere", index 42 and "Broken"; the first two were requested in the
    // same frame.
    ASSERT_EQ(Log::ProblemCount(), 3u);
    EXPECT_NE(Log::Lines().back().text.find("bad field"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
