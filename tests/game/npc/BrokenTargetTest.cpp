// A Brolda that has turned on a chair when the chair is broken: the chair is gone, so the
// Brolda has no target any more and goes on with its other work; nothing reads the destroyed
// chair.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/npc/BreakableObject.h"
#include "tests/game/npc/NpcMindFixture.h"

namespace npc::test {
namespace {

TEST(BrokenTarget, ABroldasChairBrokenUnderItsAttackLeavesItWithoutATarget) {
    NpcLevel level;
    level.BakeFloor();
    level.Spawn(engine::Vec3(30.0f, 0.0f, 30.0f));
    AI& ai = level.Npc("Brolda", engine::Vec3(0.0f), 0.0f, [](AI& a, NPCAttack&) {
        a.brolda = true;
        a.factionNum = 2;
        a.attackRange = 0.5f;
        auto& reach = a.gameObject().AddComponent<engine::SphereCollider>();
        reach.isTrigger = true;
        reach.radius = 1.5f;
    });
    level.Run(1.2f);
    engine::GameObject& chair = level.world.CreateObject("Chair");
    chair.transform().SetPosition(engine::Vec3(1.0f, 0.5f, 0.5f));
    chair.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    chair.AddComponent<engine::Rigidbody>().isKinematic = true;
    BreakableObject& breakable = chair.AddComponent<BreakableObject>();
    level.Run(0.1f);
    ASSERT_EQ(ai.target.get(), &chair.transform()) << "the Brolda turned on the chair in its reach";

    const engine::Ref<engine::GameObject> chairRef = chair;
    engine::Log::Clear();
    breakable.ApplyDamage(1000.0f, false);
    level.Run(2.0f);
    EXPECT_FALSE(chairRef) << "the chair is broken and gone";
    const engine::Transform* target = ai.target.get();
    EXPECT_TRUE(target == nullptr || target == &level.walker->transform()) << "the Brolda still aims at the chair";
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
    EXPECT_TRUE(ai.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace npc::test
