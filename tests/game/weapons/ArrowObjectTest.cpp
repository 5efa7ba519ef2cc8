// Arrows in flight: the look-ahead that grows with the draw, flying through the archer and other
// arrows, sticking in what they hit and moving with it, dropping when what holds them is switched
// off or lets them go, and going back to the pool; the damage of a full and an undrawn arrow.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/math/Math.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/LocationDamage.h"
#include "tests/game/weapons/MeleeRig.h"

namespace weapons::test {
namespace {

class ArrowObjectTest : public MeleeRig {
protected:
    ArrowObjectTest() { pool = &StartPool(); }

    /// An arrow taken from the pool at the camera, facing +z, launched with `draw` power and
    /// resting in the air (no gravity, no push) so that only the look-ahead finds things.
    ArrowObject& Resting(float draw) {
        engine::GameObject* object = pool->SpawnPooledObj(kArrowEntry, engine::Vec3(0.0f, 1.6f, 0.0f),
                                                          engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(object, nullptr);
        ArrowObject& arrow = *object->GetComponent<ArrowObject>();
        arrow.InitializeProjectile();
        arrow.velFactor = draw;
        arrow.damageAddAmt = draw * arrow.damageAdd;
        arrow.objectPoolIndex = kArrowEntry;
        object->GetComponent<engine::Rigidbody>()->useGravity = false;
        return arrow;
    }

    OrvObjectPool* pool = nullptr;
};

struct ReachCase {
    float draw;      // draw power of the shot
    float wall;      // distance of the wall's near face ahead of the arrow, metres
    bool sticks;     // the look-ahead reaches it in the first frame
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.draw << " draw, wall at " << c.wall; }

class ArrowReachTest : public ArrowObjectTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ArrowReachTest, LooksAheadFurtherTheHarderItWasDrawn) {
    const ReachCase c = GetParam();
    // The wall's box is 0.2 m deep: its near face is 0.1 m before its centre.
    Block("Wall", c.wall + 0.1f);
    ArrowObject& arrow = Resting(c.draw);
    Frames(1);
    EXPECT_EQ(arrow.hit, c.sticks) << "draw " << c.draw << ", wall at " << c.wall;
}

INSTANTIATE_TEST_SUITE_P(Draws, ArrowReachTest,
                         ::testing::Values(ReachCase{0.0f, 0.35f, true}, ReachCase{0.0f, 0.45f, false},
                                           ReachCase{1.0f, 1.55f, true}, ReachCase{1.0f, 1.65f, false},
                                           ReachCase{0.5f, 0.95f, true}, ReachCase{0.5f, 1.05f, false}));

TEST_F(ArrowObjectTest, FliesThroughTheArchersBodyAndOtherArrows) {
    ArrowObject& arrow = Resting(0.0f);
    // Another arrow's box right ahead (a stuck one), then the archer's own capsule.
    engine::GameObject& other = world.Instantiate(arrowTemplate, engine::Vec3(0.0f, 1.6f, 0.3f),
                                                  engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    other.GetComponent<engine::BoxCollider>()->size = engine::Vec3(1.0f, 1.0f, 0.1f);
    other.GetComponent<engine::Rigidbody>()->isKinematic = true;
    engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_FALSE(arrow.hit) << "arrows do not stick in arrows";

    other.SetActive(false);
    // The capsule's front 0.3 m ahead, within a drawn arrow's look-ahead.
    arrow.velFactor = 1.0f;
    playerObj.transform().SetPosition(engine::Vec3(0.0f, 0.0f, 0.8f));
    engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_FALSE(arrow.hit) << "the archer's own capsule is flown through";
}

TEST_F(ArrowObjectTest, SticksInWhatItHitsAndMovesWithIt) {
    engine::GameObject& crate = Block("Crate", 0.4f);
    ArrowObject& arrow = Resting(0.0f);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    EXPECT_EQ(arrow.hitCol.get(), crate.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(arrow.transform().parent(), &crate.transform()) << "stuck arrows ride on what holds them";
    EXPECT_TRUE(arrow.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(arrow.gameObject().GetComponent<AmmoPickup>()->enabled()) << "a stuck arrow can be picked up";
    EXPECT_FALSE(arrow.gameObject().GetComponentInChildren<engine::Renderer>(true)->enabled());
    const engine::Vec3 size = arrow.gameObject().GetComponent<engine::BoxCollider>()->size;
    EXPECT_FLOAT_EQ(size.x, 0.1f);
    EXPECT_FLOAT_EQ(size.y, 0.1f);
    EXPECT_FLOAT_EQ(size.z, 0.6f);
    EXPECT_NEAR(arrow.transform().position().z, 0.3f, 1e-3f) << "at the hit point on the crate's face";
    // What the blast of its charge does to an explosive's box.
    arrow.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(arrow.gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "a stuck arrow keeps its box";

    crate.transform().SetPosition(crate.transform().position() + engine::Vec3(2.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(arrow.transform().position().x, 2.0f, 1e-3f);
    EXPECT_FALSE(arrow.falling);
}

TEST_F(ArrowObjectTest, SitsJustInsideTheBodyPartOfAnNpc) {
    engine::GameObject& chest = Block("Chest", 0.4f, layers::kNpcBody);
    ArrowObject& arrow = Resting(0.0f);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    const engine::Vec3 centre = chest.GetComponent<engine::BoxCollider>()->worldCenter();
    EXPECT_NEAR(engine::math::Distance(arrow.transform().position(), centre), 0.15f, 1e-3f);
    EXPECT_LT(arrow.transform().position().z, centre.z) << "on the archer's side of the centre";
}

TEST_F(ArrowObjectTest, DropsWhenWhatHoldsItIsSwitchedOff) {
    engine::GameObject& arm = Block("Arm", 0.4f, layers::kNpcBody);
    ArrowObject& arrow = Resting(0.0f);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    arm.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // The blast of the arrow's own charge switches a plain explosive's box off.
    arrow.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(arrow.falling);
    EXPECT_TRUE(arrow.gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "it lands on the floor";
    EXPECT_EQ(arrow.transform().parent(), nullptr) << "let go of the body part";
    EXPECT_FALSE(arrow.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(arrow.gameObject().GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_EQ(arrow.gameObject().tag(), "Usable");
}

TEST_F(ArrowObjectTest, AnArrowLetGoFallsToTheGround) {
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider>().size = engine::Vec3(20.0f, 0.2f, 20.0f);
    engine::GameObject& body = Block("Body", 0.4f, layers::kNpcBody);
    ArrowObject& arrow = Resting(0.0f);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    // What an NPC's death or a pickup does to the arrows in it.
    arrow.Release();
    arrow.gameObject().GetComponent<engine::Rigidbody>()->useGravity = true;
    body.SetActive(false);
    Seconds(2.0f);
    EXPECT_LT(arrow.transform().position().y, 0.6f) << "it lies on the ground";
    EXPECT_TRUE(arrow.gameObject().activeSelf()) << "not sent back to the pool while it lies there";
}

TEST_F(ArrowObjectTest, GoesBackToThePoolThreeSecondsAfterAMiss) {
    ArrowObject& arrow = Resting(1.0f);
    Seconds(2.9f);
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.transform().parent(), &poolObj.transform());
}

TEST_F(ArrowObjectTest, AStuckArrowGoesBackToThePoolAfterItsWait) {
    engine::GameObject& crate = Block("Crate", 0.4f);
    ArrowObject& arrow = Resting(0.0f);
    arrow.waitDuration = 5.0f;
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    Seconds(4.9f);
    EXPECT_TRUE(arrow.gameObject().activeSelf()) << "no three-second limit once stuck";
    Seconds(0.2f);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.transform().parent(), &poolObj.transform()) << "taken off the crate";
    EXPECT_EQ(crate.transform().childCount(), 0);
}

TEST_F(ArrowObjectTest, ShowsItsMeshAfterItsDelayAndTurnsAlongItsFlight) {
    ArrowObject& arrow = Resting(0.0f);
    arrow.visibleDelay = 0.2f;
    engine::Rigidbody& body = *arrow.gameObject().GetComponent<engine::Rigidbody>();
    body.useGravity = true;
    body.SetVelocity(engine::Vec3(0.0f, 0.0f, 10.0f));
    engine::Renderer& mesh = *arrow.gameObject().GetComponentInChildren<engine::Renderer>(true);
    Seconds(0.1f);
    EXPECT_FALSE(mesh.enabled());
    Seconds(0.3f);
    EXPECT_TRUE(mesh.enabled());
    const engine::Vec3 forward = arrow.transform().forward();
    const engine::Vec3 along = engine::math::Normalized(body.velocity());
    EXPECT_GT(engine::math::Dot(forward, along), 0.999f) << "nose follows the falling flight";
    EXPECT_LT(forward.y, -0.05f);
}

TEST_F(ArrowObjectTest, PushesTheBodyItHits) {
    engine::GameObject& can = Block("Can", 0.4f, layers::kWorld, true);
    ArrowObject& arrow = Resting(0.0f);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    Frames(1);
    EXPECT_GT(can.GetComponent<engine::Rigidbody>()->velocity().z, 1.0f) << "a 3 N s push along the arrow";
}

struct DamageCase {
    float draw;
    float damage;  // what a robot (unscaled damage) loses
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.draw << " draw"; }

class ArrowDamageTest : public ArrowObjectTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ArrowDamageTest, DealsItsDamagePlusTheDrawnExtra) {
    if (Unbuilt("CharacterDamage.ApplyDamage")) GTEST_SKIP() << "an NPC's damage is not built in this build";
    const DamageCase c = GetParam();
    engine::GameObject& robot = Block("Robot", 0.4f, layers::kNpcBody);
    npc::AI& ai = robot.AddComponent<npc::AI>();
    npc::CharacterDamage& damage = robot.AddComponent<npc::CharacterDamage>();
    damage.robot = true;
    damage.AIComponent = ai;
    damage.initialHitPoints = 1000.0f;
    damage.hitPoints = 1000.0f;
    ArrowObject& arrow = Resting(c.draw);
    Frames(1);
    ASSERT_TRUE(arrow.hit);
    EXPECT_FLOAT_EQ(damage.hitPoints, 1000.0f - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Draws, ArrowDamageTest,
                         ::testing::Values(DamageCase{0.0f, 50.0f}, DamageCase{1.0f, 70.0f},
                                           DamageCase{0.5f, 60.0f}));

}  // namespace
}  // namespace weapons::test
