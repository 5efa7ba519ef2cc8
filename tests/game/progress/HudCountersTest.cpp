// The head-up score and target texts and the score pop-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/CameraControl.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/GoldText.h"
#include "game/progress/Goldtext2.h"
#include "game/progress/HudText.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/Score.h"
#include "game/progress/Scoreheadshot.h"
#include "game/progress/UIStatic.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace progress::test {
namespace {

using engine::Prefs;

// Follows score points through the preference store: a pop-up that is switched on adds them to
// GoldLevel and Gold and tops up the ammunition of the weapon at the stored Weapon slot, and the
// score text is then redrawn from GoldLevel. The fixture builds the scene with both pop-ups off,
// so a test writes the store and the pop-up's points first, then switches the pop-up on or runs
// frames, and then reads the results. The target text is built from the map, level, mode and Gold
// entries, and free mode leaves both texts untouched.
constexpr float kStep = 1.0f / 60.0f;

/// A player reached through the main camera, with a weapon order of three weapons, the score
/// text, and two pop-ups that start switched off.
class HudCounters : public game::test::GameTest {
protected:
    HudCounters() {
        engine::GameObject& player = world.CreateObject("Player");
        fps = &player.AddComponent<FPSPlayer>();
        engine::GameObject& camera = world.CreateObject("Main Camera", &player.transform());
        camera.SetTag("MainCamera");
        // The headshot test depends on this position: seen from the origin the camera is sqrt(0 +
        // 4 + 25) = sqrt(29) away.
        camera.transform().SetPosition(engine::Vec3(0, 2, -5));
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<player::CameraControl>().FPSPlayerComponent = fps;
        engine::GameObject& holder = world.CreateObject("Weapons", &camera.transform());
        holder.SetActive(false);
        auto& inventory = holder.AddComponent<weapons::PlayerWeapons>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& w =
                world.CreateObject("Weapon" + std::to_string(i), &holder.transform());
            // The first slot is the empty hand: an object without a weapon.
            if (i > 0) guns.push_back(&w.AddComponent<weapons::WeaponBehavior>());
            inventory.weaponOrder.emplace_back(&w);
        }
        fps->PlayerWeaponsComponent = &inventory;

        goldObject = &world.CreateObject("GoldText");
        goldScreen = &goldObject->AddComponent<engine::ScreenText>();
        gold = &goldObject->AddComponent<GoldText>();
        fps->GoldText = goldObject;

        // The pop-up is already switched off when its score component is added, so no points are
        // applied before a test has set them.
        popup = &Popup("Score");
        score = &popup->AddComponent<Score>();
        headshotObject = &Popup("ScoreHeadshot");
        headshot = &headshotObject->AddComponent<Scoreheadshot>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // Switches off first so that the second call is a real switch-on even when the object is
    // already active. The pop-up does its work during that call, so a test can check the store
    // without running a frame.
    void Flash(engine::GameObject& o) {
        o.SetActive(false);
        o.SetActive(true);
    }

    engine::World world;
    FPSPlayer* fps = nullptr;
    // Slot 0 of the weapon order has no weapon, so guns[0] is slot 1 and guns[1] is slot 2.
    std::vector<weapons::WeaponBehavior*> guns;
    engine::GameObject* goldObject = nullptr;
    engine::ScreenText* goldScreen = nullptr;
    GoldText* gold = nullptr;
    engine::GameObject* popup = nullptr;
    Score* score = nullptr;
    engine::GameObject* headshotObject = nullptr;
    Scoreheadshot* headshot = nullptr;

private:
    engine::GameObject& Popup(const char* name) {
        engine::GameObject& o = world.CreateObject(name);
        o.SetActive(false);
        o.AddComponent<engine::TextMesh>();
        return o;
    }
};

TEST_F(HudCounters, ScoreTextFollowsTheLevelScore) {
    Prefs::SetInt(keys::GoldLevel, 150);
    Frames(1);
    EXPECT_EQ(goldScreen->text, "得分: 150");
    EXPECT_EQ(goldScreen->fontSize, 23);
    EXPECT_FLOAT_EQ(gold->horizontalOffsetAmt, 0.95f);
    // The test sets no offsets, so the text sits at its defaults: 0.075 × 720 = 54 pixels.
    EXPECT_FLOAT_EQ(goldScreen->pixelOffset.y, 0.075f * 720.0f);
}

TEST_F(HudCounters, TheClockScoreAndTargetEachTakeTheirOwnPlaceOnTheWindow) {
    // Each text is laid out by the shared head-up text step from its own scene values, for the
    // window it is on (here 4:3).
    struct Case {
        const char* type;
        float x, y, fontScale;
        engine::Color color;
    };
    // GoldText and Goldtext2 share their x and differ in y: 0.985 × 720 = 709.2 against 0.935 ×
    // 720 = 673.2, which keeps the two texts 36 pixels apart.
    const Case cases[] = {
        {"DinosaurCount", 0.45f, 0.985f, 0.032f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
        {"GoldText", 0.76f, 0.985f, 0.032f, engine::Color(1.0f, 0.9f, 0.3f, 1.0f)},
        {"Goldtext2", 0.76f, 0.935f, 0.03f, engine::Color(0.8f, 0.8f, 0.8f, 1.0f)},
    };
    // The screen size is shared by the whole program. The destructor puts 1280 × 720 back even
    // when the ASSERT below leaves the test early; otherwise later tests that count on that window
    // would fail.
    struct Window4By3 {
        Window4By3() { engine::Screen::SetSize(960, 720); }
        ~Window4By3() { engine::Screen::SetSize(1280, 720); }
    } window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject& object = world.CreateObject(std::string(c.type) + "Object");
        auto& screen = object.AddComponent<engine::ScreenText>();
        // The component is made from its registered name, so an unknown name has to stop the test
        // before the pointer is used. The cast further down holds as long as the named types
        // derive from HudText.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        auto& text = static_cast<HudText&>(object.AddComponent(*type));
        // The scene values must be in place before the frame below, which lays the text out from
        // them.
        text.horizontalOffset = c.x;
        text.verticalOffset = c.y;
        text.fontScale = c.fontScale;
        text.textColor = c.color;
        Frames(1);
        EXPECT_FLOAT_EQ(screen.pixelOffset.x, c.x * 960.0f);
        EXPECT_FLOAT_EQ(screen.pixelOffset.y, c.y * 720.0f);
        // The size is rounded, not cut off: 0.03 × 720 = 21.6 gives 22, and 0.032 × 720 = 23.04
        // gives 23.
        EXPECT_EQ(screen.fontSize, static_cast<int>(std::lround(c.fontScale * 720.0f)));
        EXPECT_EQ(screen.color, c.color);
        // The text remembers the window width it was last laid out for.
        EXPECT_FLOAT_EQ(text.oldWidth, 960.0f);
    }
}

TEST_F(HudCounters, PopUpAddsToScoreAndTargetAndTopsUpThePrimary) {
    struct Case {
        int before, points, after;
    };
    // Ammunition stops at 999: 990 + 20 would be 1010, 979 + 20 lands exactly on the limit, and
    // 978 + 20 = 998 stays just below it.
    for (const Case& c :
         {Case{990, 20, 999}, Case{500, 20, 520}, Case{979, 20, 999}, Case{978, 20, 998}}) {
        SCOPED_TRACE(c.before);
        Prefs::SetInt(keys::Weapon, 1);
        Prefs::SetInt(keys::GoldLevel, 100);
        Prefs::SetInt(keys::Gold, 700);
        // Ammunition and points go in before the switch-on, because that is when the pop-up reads
        // them.
        guns[0]->ammo = c.before;
        score->score = c.points;
        Flash(*popup);
        EXPECT_EQ(guns[0]->ammo, c.after);
        // The points count in full even when the ammunition was capped: from 990 the gun gains 9
        // rounds, but both totals still rise by 20.
        EXPECT_EQ(Prefs::GetInt(keys::GoldLevel), 100 + c.points);
        EXPECT_EQ(Prefs::GetInt(keys::Gold), 700 + c.points);
        EXPECT_EQ(score->weapon, 1);
        EXPECT_EQ(popup->GetComponent<engine::TextMesh>()->text, "+" + std::to_string(c.points));
        // The score text is refreshed before this text's first frame (it finds its element).
        EXPECT_EQ(goldScreen->text, "得分: " + std::to_string(100 + c.points));
    }
}

// Nothing is stored beforehand, so both totals start at 0 and two switch-ons of 30 points make 60.
// Applying the points once per object instead of once per switch-on would leave 30.
TEST_F(HudCounters, PopUpAppliesAgainOnEverySwitchOn) {
    score->score = 30;
    Flash(*popup);
    Flash(*popup);
    EXPECT_EQ(Prefs::GetInt(keys::GoldLevel), 60);
    EXPECT_EQ(Prefs::GetInt(keys::Gold), 60);
}

TEST_F(HudCounters, HeadshotShowsItsWordAndTurnsToTheCamera) {
    headshot->score = 50;
    // Slot 2 is guns[1], so its 10 rounds become 60 with the 50 points.
    Prefs::SetInt(keys::Weapon, 2);
    guns[1]->ammo = 10;
    headshotObject->SetActive(true);
    EXPECT_EQ(headshotObject->GetComponent<engine::TextMesh>()->text, "HEADSHOT \n +50");
    EXPECT_EQ(guns[1]->ammo, 60);
    // The direction from the origin to the camera is (0, 2, -5) / sqrt(29), so z is about -0.93. A
    // text turned away from the camera would give the same size with a plus sign.
    const engine::Vec3 forward = headshotObject->transform().forward();
    EXPECT_NEAR(forward.z, -5.0f / std::sqrt(29.0f), 1e-3);
}

TEST_F(HudCounters, StoredWeaponOutsideTheOrderOnlySkipsTheTopUp) {
    // 0: the empty hand (no weapon there), 42 and −3: no slot at all.
    for (int stored : {0, 42, -3}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(keys::Weapon, stored);
        // Both totals go back to 0 in each pass, since the points of the previous pass would
        // otherwise add up.
        Prefs::SetInt(keys::GoldLevel, 0);
        Prefs::SetInt(keys::Gold, 0);
        guns[0]->ammo = 5;
        guns[1]->ammo = 5;
        score->score = 20;
        Flash(*popup);
        EXPECT_EQ(guns[0]->ammo, 5);
        EXPECT_EQ(guns[1]->ammo, 5);
        EXPECT_EQ(Prefs::GetInt(keys::GoldLevel), 20);
        EXPECT_EQ(Prefs::GetInt(keys::Gold), 20);
        EXPECT_EQ(goldScreen->text, "得分: 20");
    }
    // A slot without a weapon is an accepted state, so skipping the top-up must not log a problem
    // either.
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_F(HudCounters, FreeModeLeavesBothTextsAsTheSceneLeftThem) {
    // Free mode is stored before the first frame, so neither text gets a chance to draw over the
    // scene's words.
    Prefs::SetInt(keys::FREEMODE, 1);
    goldScreen->text = "scene";
    engine::GameObject& target = world.CreateObject("Target");
    auto& targetScreen = target.AddComponent<engine::ScreenText>();
    targetScreen.text = "scene too";
    target.AddComponent<Goldtext2>();
    score->score = 10;
    popup->SetActive(true);
    // Two frames, so that a text that redraws one frame late would be noticed too.
    Frames(2);
    EXPECT_EQ(goldScreen->text, "scene");
    EXPECT_EQ(targetScreen.text, "scene too");
    EXPECT_EQ(Prefs::GetInt(keys::GoldLevel), 10);  // the pop-up's points still count
}

TEST_F(HudCounters, TargetTexts) {
    struct Case {
        int map, level, survival, nonStop, gold;
        // No value means that there is no text to show, as for map 7, which is different from an
        // empty text.
        std::optional<std::string> text;
    };
    // The day shown is the level plus one, so level 2 reads 3. The non-stop phrase takes the place
    // of the map's name, survival shows a wave instead of a day, and map 4 names its place at
    // level 9 but not at level 10.
    const std::vector<Case> cases = {
        {0, 0, 1, 0, 500, "目标得分: 500\n 波数 1"},
        {3, 2, 0, 1, 900, "目标得分: 900\n 天数 3 不要停下来"},
        {4, 10, 0, 0, 2500, "目标得分: 2500\n 天数 11"},
        {4, 9, 0, 0, 2300, "目标得分: 2300\n 天数 10 博物馆"},
        {0, 1, 0, 0, 700, "目标得分: 700\n 天数 2 房子"},
        {1, 1, 0, 0, 700, "目标得分: 700\n 天数 2 办公室"},
        {2, 1, 0, 0, 700, "目标得分: 700\n 天数 2 超市"},
        {3, 1, 0, 0, 700, "目标得分: 700\n 天数 2 咖啡馆"},
        {7, 1, 0, 0, 700, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "/" << c.level);
        // Map and level are static and outlive a pass, so each case writes them and its store
        // entries anew.
        UIStatic::intoMap = c.map;
        UIStatic::intoLevel = c.level;
        Prefs::SetInt(keys::SurvivalMode, c.survival);
        Prefs::SetInt(keys::NonStopMode, c.nonStop);
        Prefs::SetInt(keys::Gold, c.gold);
        EXPECT_EQ(Goldtext2::TargetText(), c.text);
    }
}

}  // namespace
}  // namespace progress::test
