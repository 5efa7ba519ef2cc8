// The loading scene, the menu music and the tips button, in tiny scenes built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Platform.h"
#include "engine/io/Settings.h"
#include "engine/store/Prefs.h"
#include "game/frontend/CcsScript.h"
#include "game/frontend/Loading.h"
#include "game/frontend/Music.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "tests/support/GameTest.h"

namespace frontend {
namespace {

using progress::UIStatic;

// The fixture stands in for the game's scene list: a loading scene, two menus and one scene per
// playable map, each holding just the object its test needs. The code under test asks for scenes
// by name, so a test sets the stored flags, runs frames and reads back which name became active.
class FrontendSceneTest : public game::test::GameTest {
protected:
    // Sixty steps make one second of game time, so the frame counts below can be read as time: 55
    // frames are 0.92 s and 65 frames are 1.08 s, on either side of the one-second wait.
    static constexpr float kStep = 1.0f / 60.0f;

    FrontendSceneTest() {
        auto& scenes = world.scenes();
        scenes.Register({"Loading", {}, [](engine::World& w) {
            w.CreateObject("loader").AddComponent<Loading>();
        }});
        // The menu screens each bring their own music object.
        for (const char* menu : {"Menu", "Levels"}) {
            scenes.Register({menu, {}, [](engine::World& w) {
                w.CreateObject("music").AddComponent<Music>();
            }});
        }
        // The names come from the table the loading code chooses from, so each entry has a scene
        // to land on.
        for (const std::string& play : UIStatic::sceneName) {
            scenes.Register({play, {}, [](engine::World& w) { w.CreateObject("level"); }});
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // Counts the live components in the world, which can differ from what the static Music::music
    // points to; the music tests check both.
    std::size_t MusicCount() const { return world.FindObjectsOfType<Music>().size(); }
    const std::string& ActiveScene() const { return world.scenes().activeSceneName(); }

    engine::World world;
};

TEST_F(FrontendSceneTest, LoadingWaitsOneSecondThenOpensTheMenuWhenAskedTo) {
    engine::Prefs::SetInt(progress::keys::ExitMenu, 1);
    UIStatic::intoMap = 3;  // the selected map does not matter on the way back
    ASSERT_TRUE(world.LoadSceneNow("Loading"));
    // 55 frames stay short of the wait; the 10 after them bring the total to 65 and pass it.
    Frames(55);
    EXPECT_EQ(ActiveScene(), "Loading");
    Frames(10);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(FrontendSceneTest, LoadingOpensThePlaySceneOfTheSelectedMap) {
    struct Case {
        int exitMenu;
        int intoMap;
        const char* scene;
    };
    const Case cases[] = {
        {0, 0, "House"},     {0, 1, "Office"},  {0, 2, "Supermarket"},
        {0, 3, "Cafeteria"}, {0, 4, "Gallery"},
        {2, 1, "Office"},  // only exactly 1 leads to the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Both inputs are written anew for each case, because Loading sets ExitMenu back to 0 on
        // the way to the menu and the static map index outlives a scene change.
        engine::Prefs::SetInt(progress::keys::ExitMenu, c.exitMenu);
        UIStatic::intoMap = c.intoMap;
        // 7 lies outside the map indexes 0 to 4, so a map number written into intoLevel by mistake
        // would show.
        UIStatic::intoLevel = 7;
        ASSERT_TRUE(world.LoadSceneNow("Loading"));
        Frames(65);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(UIStatic::intoLevel, 7) << "the level number is left to the play scene";
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_F(FrontendSceneTest, TheWayBackToTheMenuIsTakenOnceAndStoryPlayThenStarts) {
    // A level left for the menu writes "ExitMenu" = 1; the next story start must not bounce.
    engine::Prefs::SetInt(progress::keys::ExitMenu, 1);
    UIStatic::intoMap = 1;
    ASSERT_TRUE(world.LoadSceneNow("Loading"));
    Frames(65);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::ExitMenu), 0);
    // LoadScene only asks for the change, which a later frame carries out, unlike LoadSceneNow.
    // That is why 66 frames are run here instead of 65.
    world.scenes().LoadScene("Loading");
    Frames(66);
    EXPECT_EQ(ActiveScene(), "Office");
}

TEST_F(FrontendSceneTest, NoTimeScaleOrPhysicsStepLeaksThroughLoading) {
    // Read before any case scales it, as this is the value each round must come back to.
    const float normalStep = world.time().fixedDeltaTime;
    progress::FPSPlayer::RestoreNormalTime();  // captures the normal step, as a level does
    struct Case {
        const char* what;
        float timeScale;
    };
    const Case cases[] = {{"bullet time's ramp", 0.95f}, {"a pause press", 0.0f}, {"slow motion", 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::SetInt(progress::keys::ExitMenu, 0);
        UIStatic::intoMap = 2;
        world.time().timeScale = c.timeScale;
        // The step is scaled along with the time, as slow motion does. In the pause case it
        // becomes 0, from which the normal step cannot be worked out again, so it has to come from
        // the captured value.
        world.time().fixedDeltaTime = normalStep * c.timeScale;
        world.scenes().LoadScene("Loading");
        // This one frame both changes the scene and must already restore the time values.
        Frames(1);
        ASSERT_EQ(ActiveScene(), "Loading");
        EXPECT_EQ(world.time().timeScale, 1.0f);
        EXPECT_EQ(world.time().fixedDeltaTime, normalStep);
        // If the scale of 0.3 were still in force, these 60 frames would count as 0.3 s and the
        // wait would not end; at 0 it would never end.
        Frames(60);  // one second of real time is one second of game time again
        EXPECT_EQ(ActiveScene(), "Supermarket");
    }
}

TEST_F(FrontendSceneTest, WithNoMapEverSelectedTheFirstMapPlays) {
    ASSERT_TRUE(world.LoadSceneNow("Loading"));
    Frames(65);
    EXPECT_EQ(ActiveScene(), "House");
}

TEST_F(FrontendSceneTest, AMapIndexOutsideTheTablePlaysTheFirstMapWithAWarning) {
    // 5 is the first index past the five maps, -1 the nearest one below them, and 42 is far
    // outside.
    for (int bad : {5, -1, 42}) {
        SCOPED_TRACE(bad);
        engine::Log::Clear();
        UIStatic::intoMap = bad;
        ASSERT_TRUE(world.LoadSceneNow("Loading"));
        // Begin is called directly, so the scene is asked for at once and a single frame is enough
        // to reach it.
        world.FindObjectOfType<Loading>()->Begin();
        Frames(1);
        EXPECT_EQ(ActiveScene(), "House");
        EXPECT_EQ(UIStatic::intoMap, 0) << "the selection follows the map that is played";
        // The size is asserted first because the next line reads element 0. Exactly one line also
        // means the bad index is reported once per load.
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
    }
}

TEST_F(FrontendSceneTest, OneMusicPlaysThroughTheMenusAndStopsAtLoading) {
    // The second round shows that music can start again after Loading has stopped it and cleared
    // the static reference.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(world.LoadSceneNow("Menu"));
        const engine::Ref<engine::GameObject> first = Music::music;
        ASSERT_NE(first, nullptr);
        Frames(1);
        // The level screen's own music gives way to the one already playing.
        world.scenes().LoadScene("Levels");
        // Two frames leave time for the scene change and for the newcomer's removal.
        Frames(2);
        EXPECT_EQ(ActiveScene(), "Levels");
        EXPECT_EQ(MusicCount(), 1u);
        EXPECT_EQ(Music::music, first) << "the first music keeps playing";
        // Reaching the loading scene stops it.
        world.scenes().LoadScene("Loading");
        Frames(2);
        EXPECT_EQ(ActiveScene(), "Loading");
        EXPECT_EQ(MusicCount(), 0u);
        EXPECT_EQ(Music::music, nullptr);
    }
    // Back in the menu there is exactly one again.
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    Frames(1);
    EXPECT_EQ(MusicCount(), 1u);
}

TEST_F(FrontendSceneTest, EachMenuLoadStartsTheMusicOnceOnly) {
    auto& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::AudioClips::Add({"menuMusic", 30.0f, 44100, {}});
    for (const char* menu : {"Menu", "Levels"}) {
        // These scenes take the place of the constructor's silent ones under the same names, so
        // that each Music object now has a source that could start.
        world.scenes().Register({menu, {}, [](engine::World& w) {
            engine::GameObject& object = w.CreateObject("music");
            auto& source = object.AddComponent<engine::AudioSource>();
            source.clip = engine::AudioClips::Find("menuMusic");
            source.loop = true;
            object.AddComponent<Music>();
        }});
    }
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    Frames(2);
    // With the first load this makes four scenes, each bringing its own music object, yet only one
    // start may be recorded.
    for (const char* next : {"Levels", "Menu", "Levels"}) {
        world.scenes().LoadScene(next);
        Frames(2);
    }
    EXPECT_EQ(MusicCount(), 1u);
    EXPECT_EQ(audio.started().size(), 1u) << "the kept music plays on; the scenes' copies never start";
}

TEST_F(FrontendSceneTest, RateOpensTheStorePageOfTheBuild) {
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    Music& music = *world.FindObjectOfType<Music>();
    // The address is set after the scene has loaded, so Rate has to read it at the moment of the
    // press.
    engine::io::Settings::Set("storeUrl", "market://details?id=game");
    music.Rate();
    EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{"market://details?id=game"});
    // A build without the setting opens nothing.
    engine::Platform::Reset();
    engine::io::Settings::Set("storeUrl", "");
    music.Rate();
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
}

TEST_F(FrontendSceneTest, EachTipsPressHidesThePanelOneSecondLater) {
    world.scenes().Register({"Tips", {}, [](engine::World& w) {
        engine::GameObject& button = w.CreateObject("button");
        // The panel is inactive from the start, so the script must find it through its parent; a
        // search over active objects would miss it.
        w.CreateObject("Tips", &button.transform()).SetActive(false);
        button.AddComponent<CcsScript>();
    }});
    ASSERT_TRUE(world.LoadSceneNow("Tips"));
    CcsScript& tips = *world.FindObjectOfType<CcsScript>();
    ASSERT_NE(tips.tips, nullptr) << "the inactive child is found";
    auto shown = [&] { return tips.tips->activeSelf(); };

    // Each press starts its own one-second countdown, and a later press neither cancels nor
    // extends an earlier one. The frames below walk past the hides due at 1.0 s and 1.5 s in turn.
    tips.btn();  // t = 0: hide due at 1.0
    EXPECT_TRUE(shown());
    Frames(30);
    tips.Yes();  // t = 0.5: hide due at 1.5
    // 57 frames in all, t = 0.95: just before the first hide.
    Frames(27);
    EXPECT_TRUE(shown());
    Frames(5);  // t = 1.03
    EXPECT_FALSE(shown()) << "the first press's hide";
    tips.btn();  // hide due at 2.03, but the second press's hide comes first
    Frames(24);  // t = 1.43
    EXPECT_TRUE(shown());
    Frames(5);  // t = 1.52
    EXPECT_FALSE(shown()) << "the second press's hide";
    // The panel is already hidden here, so this checks that No does not bring it up.
    tips.No();
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace frontend
