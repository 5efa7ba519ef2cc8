// Firing with the head under water: a weapon made for it fires when the walker keeps it up; any
// other clicks once per press and stays quiet while the fire input is held.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "game/common/Layers.h"
#include "tests/game/weapons/WalkerGunFixture.h"

namespace weapons::test {
namespace {

struct UnderwaterCase {
    const char* name;
    bool fireableUnderwater;
    bool lowerGunForSwim;
    bool fires;
};

class Underwater : public WalkerGun, public ::testing::WithParamInterface<UnderwaterCase> {
protected:
    /// A pool deep enough to hold the player's head under, around the player.
    void Flood() {
        engine::GameObject& pool = level.world.CreateObject("Pool");
        pool.SetLayer(layers::kWater);
        pool.SetTag("Water");
        pool.transform().SetPosition(engine::Vec3(0.0f, 2.5f, 0.0f));
        auto& volume = pool.AddComponent<engine::BoxCollider>();
        volume.size = engine::Vec3(20.0f, 5.0f, 20.0f);
        volume.isTrigger = true;
        level.physics.SyncTransforms();
    }
};

TEST_P(Underwater, OnlyAWeaponMadeForItFires) {
    const UnderwaterCase& c = GetParam();
    gun->fireableUnderwater = c.fireableUnderwater;
    gun->fireRate = 0.1f;
    gun->fireSnd = player::test::WalkerLevel::Clip("shot");
    gun->noammoSnd = player::test::WalkerLevel::Clip("click");
    level.walker->lowerGunForSwim = c.lowerGunForSwim;
    level.world.AddSubsystem<engine::AudioSystem>();
    Flood();
    Raise(30);
    ASSERT_TRUE(level.walker->holdingBreath);
    auto count = [this](const std::string& clip) {
        int n = 0;
        for (const std::string& name : level.StartedClips()) n += name == clip ? 1 : 0;
        return n;
    };
    level.Hold("Fire");
    level.Run(0.5f);
    level.Hold("Fire", false);
    level.Run(0.1f);
    level.Tap("Fire");
    level.Run(0.1f);
    if (c.fires) {
        EXPECT_GE(count("shot"), 4);
        EXPECT_EQ(count("click"), 0);
    } else {
        EXPECT_EQ(count("shot"), 0);
        EXPECT_EQ(count("click"), 2) << "one click per press";
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, Underwater,
                         ::testing::Values(UnderwaterCase{"MadeForWaterHeldUp", true, false, true},
                                           UnderwaterCase{"MadeForWaterLowered", true, true, false},
                                           UnderwaterCase{"NotForWater", false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace weapons::test
