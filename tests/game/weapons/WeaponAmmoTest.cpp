// The held gun's ammunition: the clip and the reserve, the reload in both forms with what
// starts and interrupts it, the counts a weapon clamps when it comes alive, and the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/weapons/AmmoText.h"
#include "tests/game/weapons/GunFixture.h"

namespace weapons::test {
namespace {

class Ammunition : public game::test::GameTest {};

// A shot moves its bullet from the clip back into the reserve, so the total never falls.
TEST_F(Ammunition, FiringMovesBulletsBackIntoTheReserveAndAReloadTakesThemAgain) {
    GunRange range;
    range.gun->semiAuto = true;
    range.gun->bulletsLeft = 30;
    range.gun->ammo = 100;
    range.Raise();
    for (int i = 0; i < 10; ++i) {
        range.Tap("Fire");
        range.Run(0.2f);
    }
    EXPECT_EQ(range.gun->bulletsLeft, 20);
    EXPECT_EQ(range.gun->ammo, 110);
    range.Tap("Reload");
    range.Run(range.gun->reloadTime + 0.1f);
    EXPECT_EQ(range.gun->bulletsLeft, 30);
    EXPECT_EQ(range.gun->ammo, 100);
}

TEST_F(Ammunition, AnEmptyClipReloadsByItself) {
    GunRange range;
    range.gun->bulletsPerClip = 5;
    range.gun->bulletsLeft = 5;
    range.gun->ammo = 0;
    range.gun->fireRate = 0.1f;
    range.Raise();
    range.Hold("Fire");
    range.Run(0.6f);
    range.Hold("Fire", false);
    EXPECT_EQ(range.Count("shot"), 5);
    EXPECT_TRUE(range.sights->reloading) << "the clip ran dry: the reload starts";
    range.Run(range.gun->reloadTime + 0.1f);
    EXPECT_EQ(range.gun->bulletsLeft, 5);
    EXPECT_EQ(range.gun->ammo, 0);
}

TEST_F(Ammunition, TheSecondGunOfAPairTakesNothingWhenItFires) {
    GunRange range;
    range.gun->secondpistol = true;
    range.gun->semiAuto = true;
    range.gun->ammo = 50;
    range.Raise();
    range.Tap("Fire");
    EXPECT_EQ(range.Count("shot"), 1);
    EXPECT_EQ(range.gun->bulletsLeft, 30);
    EXPECT_EQ(range.gun->ammo, 50);
}

struct ClampCase {
    const char* name;
    int ammo, maxAmmo, bulletsLeft, bulletsPerClip, bulletsToReload;
    int wantAmmo, wantLeft, wantToReload;
};

class ComingAlive : public game::test::GameTest, public ::testing::WithParamInterface<ClampCase> {};

// A weapon clamps its counts once, when it first comes alive: the level's upgrades were handed
// out before, so a held weapon never shows more than its reserve holds.
TEST_P(ComingAlive, ClampsItsCounts) {
    const ClampCase& c = GetParam();
    GunRange range;
    range.gun->ammo = c.ammo;
    range.gun->maxAmmo = c.maxAmmo;
    range.gun->bulletsLeft = c.bulletsLeft;
    range.gun->bulletsPerClip = c.bulletsPerClip;
    range.gun->bulletsToReload = c.bulletsToReload;
    range.Raise(0.0f);
    EXPECT_EQ(range.gun->ammo, c.wantAmmo);
    EXPECT_EQ(range.gun->bulletsLeft, c.wantLeft);
    EXPECT_EQ(range.gun->bulletsToReload, c.wantToReload);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ComingAlive,
    ::testing::Values(ClampCase{"UpgradedPastTheReserve", 1150, 999, 30, 30, 50, 999, 30, 30},
                      ClampCase{"NegativeCountsAreEmpty", -5, 999, -3, 30, 30, 0, 0, 30},
                      ClampCase{"OverfullClip", 10, 999, 45, 30, 30, 10, 30, 30},
                      // A shell weapon set to load nothing loads one shell a step.
                      ClampCase{"NoShellsPerStepIsOne", 10, 999, 3, 30, 0, 10, 3, 1},
                      ClampCase{"ShellByShellKept", 10, 999, 3, 6, 1, 10, 3, 1}),
    [](const auto& param) { return std::string(param.param.name); });

class WholeClip : public game::test::GameTest {};

// A clip size of 0 or less (a bad scene value) reloads nothing and loses nothing.
TEST_F(WholeClip, AClipThatHoldsNothingKeepsTheCounts) {
    GunRange range;
    range.gun->bulletsPerClip = -5;
    range.gun->bulletsToReload = -5;
    range.gun->bulletsLeft = 0;
    range.gun->ammo = 10;
    range.Raise(6.0f);
    EXPECT_EQ(range.gun->bulletsLeft, 0);
    EXPECT_EQ(range.gun->ammo, 10);
}

TEST_F(WholeClip, AShortReserveGoesIntoTheClip) {
    GunRange range;
    range.gun->bulletsLeft = 10;
    range.gun->ammo = 5;
    range.Raise();
    range.Tap("Reload");
    EXPECT_TRUE(range.sights->reloading);
    range.Run(range.gun->reloadTime - 0.2f);
    EXPECT_EQ(range.gun->bulletsLeft, 10) << "the clip fills at the end of the reload";
    range.Run(0.3f);
    EXPECT_EQ(range.gun->bulletsLeft, 15);
    EXPECT_EQ(range.gun->ammo, 0);
    EXPECT_FALSE(range.sights->reloading);
    EXPECT_EQ(range.Count("reload"), 1);
}

TEST_F(WholeClip, AShotStopsTheReload) {
    GunRange range;
    range.gun->bulletsLeft = 10;
    range.gun->ammo = 50;
    range.Raise();
    range.Tap("Reload");
    range.Run(0.5f);
    range.Hold("Fire");
    range.Run(0.5f);
    range.Hold("Fire", false);
    // The reload holds fire off (its gate): nothing leaves, and the reload completes.
    EXPECT_EQ(range.Count("shot"), 0);
    range.Run(1.0f);
    EXPECT_EQ(range.gun->bulletsLeft, 30);
}

struct ReloadRefusal {
    const char* name;
    int bulletsLeft, ammo;
    bool doReload;
    float settle;  // seconds after the level starts
    bool starts;
};

class ReloadPress : public game::test::GameTest, public ::testing::WithParamInterface<ReloadRefusal> {};

TEST_P(ReloadPress, StartsOnlyWhenItCanLoadSomething) {
    const ReloadRefusal& c = GetParam();
    GunRange range;
    range.gun->bulletsLeft = c.bulletsLeft;
    range.gun->ammo = c.ammo;
    range.gun->doReload = c.doReload;
    range.Raise(c.settle);
    range.Tap("Reload");
    EXPECT_EQ(range.sights->reloading, c.starts);
    EXPECT_EQ(range.Count("reload"), c.starts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadPress,
    ::testing::Values(ReloadRefusal{"MissingBullets", 20, 50, true, 2.5f, true},
                      ReloadRefusal{"FullClip", 30, 50, true, 2.5f, false},
                      ReloadRefusal{"EmptyReserve", 20, 0, true, 2.5f, false},
                      ReloadRefusal{"NoClip", 20, 50, false, 2.5f, false},
                      ReloadRefusal{"LevelJustStarted", 20, 50, true, 1.0f, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SprintReload, CheckForReloadSaysWhetherItStarted) {
    game::test::FreshStart();
    GunRange range;
    range.gun->bulletsLeft = 20;
    range.Raise();
    EXPECT_TRUE(range.gun->CheckForReload());
    EXPECT_TRUE(range.gun->sprintReloadState);
    EXPECT_FALSE(range.gun->CheckForReload()) << "already reloading";
    range.Run(2.0f);
    EXPECT_FALSE(range.gun->CheckForReload()) << "the clip is full";
}

class ShellByShell : public game::test::GameTest {
protected:
    ShellByShell() {
        range.gun->bulletsPerClip = 6;
        range.gun->bulletsToReload = 1;
        range.gun->reloadTime = 0.5f;
        range.gun->bulletsLeft = 3;
        range.gun->ammo = 20;
    }
    GunRange range;
};

// The first shell goes in at once, each later one reloadTime after the one before; the last
// has its own sound, and one more step finds the clip full and ends the reload.
TEST_F(ShellByShell, OneShellAStepWithTheLastSoundOnTheThird) {
    range.Raise();
    range.Tap("Reload");
    range.Run(1.3f);
    const std::vector<double> shells = range.Starts("reload");
    const std::vector<double> last = range.Starts("last shell");
    ASSERT_EQ(shells.size(), 2u);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NEAR(shells[1] - shells[0], 0.5, 1e-6);
    EXPECT_NEAR(last[0] - shells[0], 1.0, 1e-6);
    EXPECT_EQ(range.gun->bulletsLeft, 6);
    EXPECT_EQ(range.gun->ammo, 17);
    EXPECT_FALSE(range.sights->reloading) << "the last shell ends the reloading flag";
    EXPECT_EQ(range.gun->bulletsReloaded, 3);
    range.Run(0.5f);
    EXPECT_EQ(range.gun->bulletsReloaded, 0) << "the step after the last finds the clip full";
}

TEST_F(ShellByShell, ARunningOutReserveLoadsWhatIsLeft) {
    range.gun->ammo = 2;
    range.Raise();
    range.Tap("Reload");
    range.Run(2.0f);
    EXPECT_EQ(range.gun->bulletsLeft, 5);
    EXPECT_EQ(range.gun->ammo, 0);
}

TEST_F(ShellByShell, NoShellsPerStepStillLoadsOneAStep) {
    range.gun->bulletsPerClip = 30;
    range.gun->bulletsToReload = 0;
    range.gun->bulletsLeft = 27;
    range.Raise();
    range.Tap("Reload");
    EXPECT_EQ(range.gun->bulletsLeft, 28);
    range.Run(0.55f);
    EXPECT_EQ(range.gun->bulletsLeft, 29);
}

// Fire held during a shell reload fires once two shells are in and a step's time has passed
// since the last; the reload stops there. (The frame that ends a step's wait is later than the
// step's time whenever frames do not divide it, as here: 0.52 s steps in 0.05 s frames.)
TEST_F(ShellByShell, HeldFireBreaksInAfterTwoShells) {
    range.gun->bulletsLeft = 0;
    range.gun->reloadTime = 0.52f;
    range.gun->fireRate = 0.1f;
    range.Raise(0.0f);
    range.Run(2.5f);  // the empty clip reloads by itself once the level allows it
    ASSERT_TRUE(range.sights->reloading);
    range.Hold("Fire");
    range.Run(0.2f);
    EXPECT_EQ(range.Count("shot"), 0) << "one shell in";
    for (int frame = 0; frame < 40 && range.Count("shot") == 0; ++frame) range.Frames(1);
    ASSERT_EQ(range.Count("shot"), 1);
    EXPECT_FALSE(range.sights->reloading) << "the shot ends the reload";
    EXPECT_EQ(range.gun->bulletsReloaded, 0);
    // Two shells were in; the shot moved one back into the reserve.
    EXPECT_EQ(range.gun->bulletsLeft, 1);
    EXPECT_EQ(range.gun->ammo, 19);
}

class Counter : public game::test::GameTest {};

// The HUD's counter shows the clip of the held gun (the reserve for a gun without a clip) and
// writes its text only when a count changed.
TEST_F(Counter, ShowsTheHeldGunsCounts) {
    GunRange range;
    engine::GameObject& hud = range.world.CreateObject("Ammo", &range.player->transform());
    auto& text = hud.AddComponent<engine::Text>();
    auto& counter = hud.AddComponent<AmmoText>();
    range.gun->semiAuto = true;
    range.gun->ammo = 90;
    range.Raise();
    EXPECT_EQ(text.text, "30");
    range.Tap("Fire");
    range.Frames(1);
    EXPECT_EQ(text.text, "29");
    text.text = "scribbled";
    range.Frames(2);
    EXPECT_EQ(text.text, "scribbled") << "no count changed";
    range.gun->doReload = false;
    range.Frames(2);
    EXPECT_FALSE(counter.showMags);
    range.gun->ammo = 89;
    range.Frames(2);
    EXPECT_EQ(text.text, "89");
}

TEST_F(Counter, AScreenTextIsLaidOutBottomRight) {
    GunRange range;
    engine::GameObject& hud = range.world.CreateObject("Ammo", &range.player->transform());
    auto& text = hud.AddComponent<engine::ScreenText>();
    hud.AddComponent<AmmoText>();
    range.Raise(0.1f);
    EXPECT_EQ(text.text, "30");
    EXPECT_NEAR(text.pixelOffset.x, 0.68f * 1280.0f, 1e-3f);
    EXPECT_NEAR(text.pixelOffset.y, 0.05f * 720.0f, 1e-3f);
    EXPECT_EQ(text.fontSize, 23);
}

}  // namespace
}  // namespace weapons::test
