// The map screen: the locks of the maps, the press and cancel of a map button with its
// animations, the choice of a map, and the rewarded video that opens a locked map, also when its
// answer comes after the screen is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/io/ObjectPaths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/UIMapScreen.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "tests/game/frontend/FrontendFixture.h"

namespace frontend {
namespace {

using engine::Prefs;
using progress::UIStatic;
using progress::keys::MapKey;

constexpr const char* kMaps[] = {"House", "Office", "Supermarket", "Cafeteria", "Gallery"};
constexpr const char* kRow = "Canvas/MapScreen/MapList/Buttons";
constexpr const char* kPanel = "Canvas/MapScreen/PrioritizePanel";
/// Frames that outlast the 0.3 s button clips.
constexpr int kClipFrames = 25;

// The screen as the menu lays it out: the highlight panel (its Yes and No hidden) and the row of
// map buttons are the first and second child of the screen; the row is the list's second child.
void BuildMapScreen(engine::World& w) {
    engine::GameObject& canvas = w.CreateObject("Canvas");
    engine::GameObject& screenObject = w.CreateObject("MapScreen", &canvas.transform());
    engine::GameObject& panel = w.CreateObject("PrioritizePanel", &screenObject.transform());
    panel.AddComponent<engine::Image>().SetEnabled(false);
    for (const char* choice : {"Yes", "No"}) {
        engine::GameObject& button = w.CreateObject(choice, &panel.transform());
        button.AddComponent<engine::Button>();
        button.SetActive(false);
    }
    engine::GameObject& list = w.CreateObject("MapList", &screenObject.transform());
    w.CreateObject("Title", &list.transform());
    engine::GameObject& row = w.CreateObject("Buttons", &list.transform());

    UIMapScreen& screen = screenObject.AddComponent<UIMapScreen>();
    screen.prioritizePanel = &panel;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& button = w.CreateObject(kMaps[i], &row.transform());
        button.AddComponent<engine::Button>();
        auto& animation = button.AddComponent<engine::Animation>();
        animation.playAutomatically = false;
        animation.clips = {engine::AnimationClips::Find("Pressed"), engine::AnimationClips::Find("Cancel")};
        if (i > 0) w.CreateObject("Lock", &button.transform()).AddComponent<engine::Button>();
        screen.mapButton.emplace_back(&button);
        screen.uiAnimation.emplace_back(&animation);
    }
    engine::GameObject& unlockPanel = w.CreateObject("UnlockPanel", &canvas.transform());
    engine::GameObject& image = w.CreateObject("Image", &unlockPanel.transform());
    w.CreateObject("Yes", &image.transform()).AddComponent<engine::Button>();
}

class MapScreenTest : public test::FrontendTest {
protected:
    MapScreenTest() {
        engine::AnimationClips::Add({"Pressed", 0.3f, engine::WrapMode::Once, {}});
        engine::AnimationClips::Add({"Cancel", 0.3f, engine::WrapMode::Once, {}});
    }
    void OpenScreen() {
        Open("MapScreenUnderTest", &BuildMapScreen);
        screen = world.FindObjectOfType<UIMapScreen>();
        ASSERT_NE(screen, nullptr);
    }
    engine::GameObject* At(const std::string& path) const { return engine::io::FindByPath(world, path); }
    engine::GameObject* MapButton(int index) const { return screen->mapButton[index].get(); }
    bool Interactable(int index) const { return MapButton(index)->GetComponent<engine::Button>()->interactable; }
    engine::GameObject* Lock(int index) const { return At(std::string(kRow) + "/" + kMaps[index] + "/Lock"); }
    engine::GameObject& Panel() const { return *At(kPanel); }
    bool PanelImage() const { return Panel().GetComponent<engine::Image>()->enabled(); }
    bool ChoicesShown() const {
        return Panel().transform().GetChild(1)->gameObject().activeSelf() &&
               Panel().transform().GetChild(2)->gameObject().activeSelf();
    }

    UIMapScreen* screen = nullptr;
};

TEST_F(MapScreenTest, AMapKeyOpensItsMapWhenNonZero) {
    // Map index z reads "Map" + (z + 1); the first map has no key and no lock.
    Prefs::SetInt(MapKey(3), 1);
    Prefs::SetInt(MapKey(4), 2);
    Prefs::SetInt(MapKey(5), -1);
    OpenScreen();
    EXPECT_TRUE(Interactable(0));
    const bool open[] = {true, false, true, true, true};
    for (int z = 1; z < 5; ++z) {
        SCOPED_TRACE(kMaps[z]);
        EXPECT_EQ(Lock(z)->activeSelf(), !open[z]);
        EXPECT_EQ(Interactable(z), open[z]);
    }
    // A locked map writes its lock to the log; the locked button cannot be pressed.
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].text, "Canvas/MapScreen/MapList/Buttons/Office/Lock");
    EXPECT_EQ(Problems(), 0u);
    EXPECT_FALSE(Click(MapButton(1)));
    EXPECT_EQ(Prefs::GetInt(MapKey(1)), 0) << "the first map's key is never written";
}

TEST_F(MapScreenTest, APressedMapMovesOntoThePanelAndACancelPutsItBack) {
    OpenScreen();
    screen->SetMapNum(1);
    EXPECT_EQ(UIMapScreen::MapNum, 1);
    EXPECT_EQ(MapButton(0)->transform().parent(), &Panel().transform());
    EXPECT_EQ(MapButton(0)->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(screen->uiAnimation[0]->IsPlaying("Pressed"));
    Frames(5);
    EXPECT_FALSE(ChoicesShown()) << "Yes and No wait for the end of the animation";
    EXPECT_TRUE(Interactable(0));
    Frames(kClipFrames);
    EXPECT_TRUE(ChoicesShown());
    EXPECT_TRUE(PanelImage());
    EXPECT_FALSE(Interactable(0)) << "the highlighted map is not pressed again";

    screen->No_Button();
    EXPECT_FALSE(Panel().transform().GetChild(1)->gameObject().activeSelf()) << "Yes hides at once";
    EXPECT_FALSE(Panel().transform().GetChild(2)->gameObject().activeSelf());
    EXPECT_TRUE(screen->uiAnimation[0]->IsPlaying("Cancel"));
    Frames(5);
    EXPECT_EQ(MapButton(0)->transform().parent(), &Panel().transform()) << "still cancelling";
    Frames(kClipFrames);
    EXPECT_FALSE(PanelImage());
    EXPECT_EQ(MapButton(0)->transform().parent(), &At(kRow)->transform());
    EXPECT_EQ(MapButton(0)->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(Interactable(0));

    // A press cancelled before its animation ended finishes as a cancel only.
    Prefs::SetInt(MapKey(2), 1);
    screen->ChickUnlock();
    screen->SetMapNum(2);
    Frames(3);
    screen->No_Button();
    Frames(2 * kClipFrames);
    EXPECT_FALSE(ChoicesShown());
    EXPECT_FALSE(PanelImage());
    EXPECT_TRUE(Interactable(1));
    EXPECT_EQ(MapButton(1)->transform().parent(), &At(kRow)->transform());
    EXPECT_EQ(MapButton(1)->transform().GetSiblingIndex(), 0) << "back at the front of the row";
}

TEST_F(MapScreenTest, ASecondMapPressedWhileOneIsHighlightedLosesNoMap) {
    Prefs::SetInt(MapKey(2), 1);
    OpenScreen();
    for (int settle : {kClipFrames, 3}) {  // after the first highlight ended, and during it
        SCOPED_TRACE(settle);
        screen->SetMapNum(1);
        Frames(settle);
        screen->SetMapNum(2);
        EXPECT_EQ(MapButton(0)->transform().parent(), &At(kRow)->transform()) << "back in the row";
        EXPECT_TRUE(Interactable(0));
        Frames(kClipFrames);
        EXPECT_TRUE(ChoicesShown());
        EXPECT_EQ(Panel().transform().GetChild(0), &MapButton(1)->transform());
        screen->No_Button();
        Frames(kClipFrames);
        for (int z : {0, 1}) {
            SCOPED_TRACE(kMaps[z]);
            EXPECT_TRUE(MapButton(z)->activeSelf());
            EXPECT_TRUE(Interactable(z));
            EXPECT_EQ(MapButton(z)->transform().parent(), &At(kRow)->transform());
        }
        EXPECT_FALSE(ChoicesShown());
    }
}

TEST_F(MapScreenTest, MapNumbersOutsideOneToFiveChangeNothing) {
    OpenScreen();
    for (int num : {0, 6, -1}) {
        SCOPED_TRACE(num);
        screen->SetMapNum(num);
        EXPECT_EQ(UIMapScreen::MapNum, 0);
        EXPECT_EQ(Panel().transform().childCount(), 2);
    }
    // Yes and No before any map was pressed do nothing.
    screen->Yes_Button();
    screen->No_Button();
    Frames(kClipFrames);
    EXPECT_EQ(Requested(), "");
    EXPECT_EQ(UIStatic::intoMap, 0);
    EXPECT_EQ(Panel().transform().childCount(), 2);
}

TEST_F(MapScreenTest, YesSelectsTheMapAndOpensItsLevelScreen) {
    const char* screens[] = {"Levels", "Level2", "Level3", "Level4", "Level5"};
    for (int num = 1; num <= 5; ++num) {
        SCOPED_TRACE(num);
        OpenScreen();
        screen->SetMapNum(num);
        Frames(kClipFrames);
        screen->Yes_Button();
        EXPECT_EQ(UIStatic::intoMap, num - 1);
        EXPECT_EQ(Requested(), screens[num - 1]);
        Frames(1);
        EXPECT_EQ(world.scenes().activeSceneName(), screens[num - 1]);
    }
}

TEST_F(MapScreenTest, BackAsksForTheMainScene) {
    OpenScreen();
    screen->Back_Button();
    EXPECT_EQ(Requested(), "Main");
    Frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Main");
}

TEST_F(MapScreenTest, AWatchedVideoOpensTheMapWhoseLockWasPressed) {
    OpenScreen();
    engine::GameObject* yes = At("Canvas/UnlockPanel/Image/Yes");
    ASSERT_TRUE(Click(Lock(4)));
    ASSERT_TRUE(Click(Lock(1)));  // the panel is about the last lock pressed
    EXPECT_EQ(screen->unlockNum, 1);
    ASSERT_TRUE(Click(yes));
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].method, "GameVideo1");
    EXPECT_EQ(bridge.calls()[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(Prefs::GetInt(MapKey(2)), 0) << "nothing before the host's answer";

    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapKey(2)), 1);
    EXPECT_EQ(Prefs::GetInt(MapKey(5)), 0);
    EXPECT_FALSE(Lock(1)->activeSelf()) << "the Office opens at once";
    EXPECT_TRUE(Interactable(1));
    EXPECT_TRUE(Click(MapButton(1)));

    // The reward stays registered: a repeated answer runs it again.
    Prefs::SetInt(MapKey(2), 0);
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapKey(2)), 1);

    // While the screen lives, the answer opens the map the panel is about when it arrives.
    ASSERT_TRUE(Click(Lock(4)));
    ASSERT_TRUE(Click(yes));
    ASSERT_TRUE(Click(Lock(3)));
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapKey(4)), 1);
    EXPECT_EQ(Prefs::GetInt(MapKey(5)), 0);
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(MapScreenTest, AVideoAnsweredAfterTheScreenIsGoneStillOpensItsMap) {
    OpenScreen();
    ASSERT_TRUE(Click(Lock(2)));
    ASSERT_TRUE(Click(At("Canvas/UnlockPanel/Image/Yes")));
    // The player leaves for a level screen before the answer arrives.
    world.scenes().LoadScene("Levels");
    Frames(1);
    ASSERT_EQ(world.FindObjectOfType<UIMapScreen>(), nullptr);
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapKey(3)), 1) << "the reward is not lost";
    // Replayed after the scene changed again: still only the key.
    Prefs::SetInt(MapKey(3), 0);
    world.scenes().LoadScene("Menu");
    Frames(1);
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapKey(3)), 1);
    EXPECT_EQ(Problems(), 0u);

    // Back on a new map screen, the open map shows open.
    OpenScreen();
    EXPECT_FALSE(Lock(2)->activeSelf());
}

}  // namespace
}  // namespace frontend
