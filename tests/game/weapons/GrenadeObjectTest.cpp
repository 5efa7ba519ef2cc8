// Grenades in flight: armed afresh each time the pool hands one out, and set off when the fuse the
// throw gave them has burnt down.
#include <gtest/gtest.h>

#include "tests/game/weapons/MeleeRig.h"

namespace weapons::test {
namespace {

// Runs a one-grenade pool through spawn, flight and return. Take spawns the grenade and hands back
// its component, and the cases then step the rig's 0.02 s frames and compare the grenade with the
// game clock.
class GrenadeObjectTest : public MeleeRig {
protected:
    GrenadeObjectTest() { pool = &StartPool(1, 1); }

    GrenadeObject& Take() {
        engine::GameObject* object = pool->SpawnPooledObj(kGrenadeEntry, engine::Vec3(0.0f, 1.0f, 1.0f),
                                                          engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(object, nullptr);
        // Without gravity the grenade stays near its spawn point, as the rig has no floor to stop
        // a fall.
        object->GetComponent<engine::Rigidbody>()->useGravity = false;
        return *object->GetComponent<GrenadeObject>();
    }

    OrvObjectPool* pool = nullptr;
};

TEST_F(GrenadeObjectTest, EachThrowArmsTheGrenadeAfresh) {
    // Moves the clock off zero, so a start time of zero cannot pass for a fresh stamp.
    Seconds(0.5f);
    GrenadeObject& grenade = Take();
    EXPECT_FLOAT_EQ(grenade.startTime, Now());
    EXPECT_EQ(grenade.ExplosiveObjectComponent.get(), grenade.gameObject().GetComponent<npc::ExplosiveObject>());
    pool->RecyclePooledObj(kGrenadeEntry, &grenade.gameObject());
    // Puts 50 frames between the throws, so a start time kept from the first would be a second
    // out.
    Seconds(1.0f);
    GrenadeObject& again = Take();
    EXPECT_EQ(&again, &grenade) << "the pool's one grenade";
    EXPECT_FLOAT_EQ(again.startTime, Now()) << "the fuse of the new throw, not of the old one";
}

TEST_F(GrenadeObjectTest, GoesOffWhenItsFuseHasBurntDown) {
    if (Unbuilt("ExplosiveObject.ApplyDamage")) GTEST_SKIP() << "the explosive is not built in this build";
    GrenadeObject& grenade = Take();
    grenade.fuseTimeAmt = 1.2f;
    npc::ExplosiveObject& explosive = *grenade.ExplosiveObjectComponent;
    // 55 frames reach 1.1 s, short of the 1.2 s fuse; the 10 after them reach 1.3 s.
    Seconds(1.1f);
    EXPECT_FALSE(explosive.detonated);
    Seconds(0.2f);
    EXPECT_TRUE(explosive.detonated);
}

}  // namespace
}  // namespace weapons::test
