// A level screen: which levels are open (level 1 always; a level key must be exactly 1), the
// level buttons, and the rewarded video that opens a locked level, also when its answer comes
// after the screen is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/Levels.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "tests/game/frontend/FrontendFixture.h"

namespace frontend {
namespace {

namespace keys = progress::keys;
using engine::Prefs;
using progress::UIStatic;
using progress::keys::MapLevelKey;

constexpr int kLevels = 10;

// Ten level buttons, each with its picture first and, right after it, its lock overlay (drawn
// over the button), whose first child is the overlay's own video button.
void BuildLevelScreen(engine::World& w) {
    engine::GameObject& row = w.CreateObject("Buttons");
    Levels& levels = w.CreateObject("Levels").AddComponent<Levels>();
    for (int n = 1; n <= kLevels; ++n) {
        engine::GameObject& button = w.CreateObject("Level" + std::to_string(n), &row.transform());
        button.AddComponent<engine::Button>();
        w.CreateObject("Picture", &button.transform()).AddComponent<engine::Renderer>();
        engine::GameObject& lock = w.CreateObject("Level" + std::to_string(n) + "Lock", &row.transform());
        w.CreateObject("Video", &lock.transform()).AddComponent<engine::Button>();
        levels.buttons.emplace_back(&lock);
    }
}

class LevelsTest : public test::FrontendTest {
protected:
    void OpenScreen() {
        Open("LevelScreenUnderTest", &BuildLevelScreen);
        levels = world.FindObjectOfType<Levels>();
        ASSERT_NE(levels, nullptr);
    }
    engine::GameObject& Overlay(int level) const { return *levels->buttons[level - 1]; }
    engine::GameObject& LevelButton(int level) const {
        const engine::Transform& overlay = Overlay(level).transform();
        return overlay.parent()->GetChild(overlay.GetSiblingIndex() - 1)->gameObject();
    }
    engine::GameObject& VideoButton(int level) const { return Overlay(level).transform().GetChild(0)->gameObject(); }
    /// Open as the screen shows it: no overlay, a pressable button, its picture drawn.
    bool ShownOpen(int level) const {
        const bool overlay = Overlay(level).activeSelf();
        const bool pressable = LevelButton(level).GetComponent<engine::Button>()->interactable;
        const bool picture = LevelButton(level).transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>()->enabled();
        EXPECT_EQ(pressable, !overlay) << "level " << level;
        EXPECT_EQ(picture, !overlay) << "level " << level;
        return !overlay;
    }

    Levels* levels = nullptr;
};

TEST_F(LevelsTest, AFreshInstallOpensOnlyTheFirstLevel) {
    OpenScreen();
    EXPECT_EQ(Prefs::GetInt("Map0Level1"), 1);
    EXPECT_TRUE(ShownOpen(1));
    for (int n = 2; n <= kLevels; ++n) EXPECT_FALSE(ShownOpen(n));
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(LevelsTest, ALevelKeyOpensItsLevelOnlyWhenExactlyOne) {
    UIStatic::intoMap = 3;
    Prefs::SetInt(MapLevelKey(3, 1), 2);  // overwritten: the first level is always open
    Prefs::SetInt(MapLevelKey(3, 2), 1);
    Prefs::SetInt(MapLevelKey(3, 3), 2);
    Prefs::SetInt(MapLevelKey(3, 4), -1);
    Prefs::SetInt(MapLevelKey(3, 10), 1);
    Prefs::SetInt(MapLevelKey(0, 5), 1);  // another map's key
    OpenScreen();
    const bool open[kLevels + 1] = {false, true, true, false, false, false, false, false, false, false, true};
    for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(ShownOpen(n), open[n]) << "level " << n;
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(3, 1)), 1);
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(0, 1)), 0) << "only the shown map's first level";
    // A locked level's button cannot be pressed.
    EXPECT_FALSE(Click(&LevelButton(3)));
}

TEST_F(LevelsTest, ALevelButtonSelectsItsLevelAndTenStartsFreeMode) {
    OpenScreen();
    for (int n : {1, 3, 9, 10}) {
        SCOPED_TRACE(n);
        Prefs::SetInt(keys::FREEMODE, 0);
        levels->LoadLevel(n);
        EXPECT_EQ(UIStatic::intoLevel, n);
        EXPECT_EQ(Requested(), "Loading");
        EXPECT_EQ(Prefs::GetInt(keys::FREEMODE), n == 10 ? 1 : 0);
    }
    UIStatic::intoMap = 2;
    levels->LoadLevel(10);
    EXPECT_EQ(UIStatic::intoMap, 2) << "free mode plays on the selected map";
}

TEST_F(LevelsTest, AWatchedVideoOpensItsLevelAndEachPressReusesTheReward) {
    UIStatic::intoMap = 1;
    OpenScreen();
    ASSERT_TRUE(Click(&VideoButton(4)));
    ASSERT_EQ(HostMethods(), std::vector<std::string>{"GameVideo1"});
    EXPECT_EQ(bridge.calls()[0].args, std::vector<std::string>{"1"});
    EXPECT_FALSE(ShownOpen(4)) << "nothing before the host's answer";
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(1, 4)), 1);
    EXPECT_TRUE(ShownOpen(4));
    EXPECT_FALSE(ShownOpen(5));

    // A second request replaces the first: the answer opens only the level asked last.
    ASSERT_TRUE(Click(&VideoButton(6)));
    ASSERT_TRUE(Click(&VideoButton(7)));
    VideoWatched();
    EXPECT_FALSE(ShownOpen(6));
    EXPECT_TRUE(ShownOpen(7));
    // Pressing the same lock again asks again with the same reward.
    Prefs::SetInt(MapLevelKey(1, 7), 0);
    levels->ChickUnlock();
    ASSERT_TRUE(Click(&VideoButton(7)));
    VideoWatched();
    EXPECT_TRUE(ShownOpen(7));
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(LevelsTest, AVideoAnsweredAfterTheScreenIsGoneStillOpensItsLevel) {
    UIStatic::intoMap = 0;
    OpenScreen();
    ASSERT_TRUE(Click(&VideoButton(3)));
    levels->LoadLevel(1);
    Frames(1);  // the level screen is gone
    ASSERT_EQ(world.FindObjectOfType<Levels>(), nullptr);
    // Meanwhile another map was chosen; the late reward still goes to the map it was for.
    UIStatic::intoMap = 4;
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(0, 3)), 1);
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(4, 3)), 0);
    // Replayed: the key again, and still no screen touched.
    Prefs::SetInt(MapLevelKey(0, 3), 0);
    VideoWatched();
    EXPECT_EQ(Prefs::GetInt(MapLevelKey(0, 3)), 1);
    EXPECT_EQ(Problems(), 0u);

    UIStatic::intoMap = 0;
    OpenScreen();
    EXPECT_TRUE(ShownOpen(3));
}

}  // namespace
}  // namespace frontend
