// The reload and the player's sprint: a reload press while sprinting takes the reload and ends
// the sprint; sprinting away from a whole-clip reload fills the clip at once when more than half
// of it had passed, and cancels it before that.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/player/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/game/player/WalkerFixture.h"

namespace weapons::test {
namespace {

class SprintAndReload : public game::test::GameTest {
protected:
    SprintAndReload() {
        level.Floor();
        level.withViewLook = true;
        level.Spawn();
        sights = &level.walker->gameObject().AddComponent<player::Ironsights>();
        engine::GameObject& holder = level.world.CreateObject("Weapons", &level.camera->transform());
        for (int i = 0; i < 3; ++i) holder.AddComponent<engine::AudioSource>().playOnAwake = false;
        engine::GameObject& gunObject = level.world.CreateObject("Rifle", &holder.transform());
        gunObject.SetActive(false);
        gun = &gunObject.AddComponent<WeaponBehavior>();
        gun->bulletsPerClip = 30;
        gun->bulletsToReload = 30;
        gun->reloadTime = 1.0f;
        gun->ammo = 90;
        gun->reloadSnd = player::test::WalkerLevel::Clip("reload");
    }
    /// Brings the rifle up with `inClip` bullets and lets `settle` seconds of the level pass
    /// (its first 2 s allow no reload).
    void Raise(int inClip, float settle = 2.5f) {
        gun->bulletsLeft = inClip;
        gun->gameObject().SetActive(true);
        gun->InitializeWeapon();
        level.player->WeaponBehaviorComponent = gun;
        level.world.FlushStarts();
        level.Run(settle);
    }

    player::test::WalkerLevel level;
    player::Ironsights* sights = nullptr;
    WeaponBehavior* gun = nullptr;
};

TEST_F(SprintAndReload, AReloadPressEndsTheSprint) {
    Raise(20);
    level.Hold("Forward");
    level.Hold("Sprint");
    level.Run(1.0f);
    ASSERT_TRUE(level.walker->sprintActive);
    level.Tap("Reload");
    level.Run(0.1f);
    EXPECT_TRUE(sights->reloading) << "the weapon took the reload";
    EXPECT_FALSE(level.walker->sprintActive) << "and the sprint ended for it";
    level.Run(1.0f);
    EXPECT_EQ(gun->bulletsLeft, 30);
}

struct SprintAwayCase {
    const char* name;
    float sprintAfter;  // seconds into the reload
    int inClip;         // after a second of sprinting
};

class SprintAway : public SprintAndReload, public ::testing::WithParamInterface<SprintAwayCase> {};

// The empty clip reloads by itself; sprinting away stops the reload.
TEST_P(SprintAway, FillsTheClipOnlyInTheReloadsSecondHalf) {
    const SprintAwayCase& c = GetParam();
    Raise(0, 0.0f);
    ASSERT_TRUE(level.RunUntil([this] { return sights->reloading; }, 3.0f));
    level.Run(c.sprintAfter);
    level.Hold("Forward");
    level.Hold("Sprint");
    level.Run(1.0f);
    EXPECT_FALSE(sights->reloading);
    EXPECT_EQ(gun->bulletsLeft, c.inClip);
}

INSTANTIATE_TEST_SUITE_P(Cases, SprintAway,
                         ::testing::Values(SprintAwayCase{"Early", 0.2f, 0}, SprintAwayCase{"Late", 0.7f, 30}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace weapons::test
