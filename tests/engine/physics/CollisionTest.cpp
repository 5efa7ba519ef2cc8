// Collision reports, ignored pairs, the layer matrix and materials.
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Tests drive the world with Step and read the shared log, whose lines hold the frame number, the
// listening object, the event and the other object. The ball has 1 m to fall, which takes about
// 0.45 s or 23 steps, so nothing is reported at first.
class CollisionTest : public PhysicsTest {
protected:
    // A listening floor whose top is at y = 0 and a listening ball of radius 0.5 above it.
    CollisionTest() {
        floor = &Box("floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        Listen(floor->gameObject());
        ball = &Ball("ball", Vec3(0.0f, 1.5f, 0.0f), 0.5f, true);
        ballListener = &Listen(ball->gameObject());
    }
    // Frames until the first line appears (at most `limit`), the line's frame.
    std::uint64_t StepUntilReport(int limit = 100) {
        // Stops at once if the log already has lines, so clear it before waiting for a new report.
        // At the limit the current frame is returned all the same, and the caller's check of the
        // log then fails.
        for (int i = 0; i < limit && log.empty(); ++i) Step();
        return world.time().frameCount;
    }
    Collider& BallCollider() const { return *ball->gameObject().GetComponent<SphereCollider>(); }

    BoxCollider* floor = nullptr;
    Rigidbody* ball = nullptr;
    Listener* ballListener = nullptr;
};

TEST_F(CollisionTest, LandingReportsEnterWithContactsThenStayThenExit) {
    const std::uint64_t landed = StepUntilReport();
    EXPECT_EQ(LogOf(landed), (Lines{"floor collision-enter ball", "ball collision-enter floor"}));
    ASSERT_EQ(ballListener->collisions.size(), 1u);
    // Refers into the listener's own list, so everything is read from it before the next step can
    // add to that list.
    const Collision& hit = ballListener->collisions.front();
    EXPECT_EQ(hit.collider.get(), floor);
    // The floor has a collider but no body, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& c : hit.contacts) {
        EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f) << "out of the floor, towards the ball";
        EXPECT_NEAR(c.point.y, 0.0f, 0.1f) << "the ball sinks in by up to one step of its fall";
        EXPECT_EQ(c.thisCollider.get(), &BallCollider());
    }
    // The ball fell about a metre: the floor comes up at it at about √(2 g h) before the step.
    EXPECT_GT(hit.relativeVelocity.y, 3.5f);
    // A fall of 1 m gives √(2 × 9.81 × 1) ≈ 4.43 m/s. The sign is positive because the velocity is
    // that of the floor as seen from the ball.
    EXPECT_LT(hit.relativeVelocity.y, 5.0f);

    log.clear();
    Step();
    EXPECT_EQ(LogOf(world.time().frameCount), (Lines{"floor collision-stay ball", "ball collision-stay floor"}));
    log.clear();
    // Puts the ball 2.5 m clear of the floor, so the next step finds the contact gone.
    ball->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
    Step();
    EXPECT_EQ(LogOf(world.time().frameCount), (Lines{"floor collision-exit ball", "ball collision-exit floor"}));
}

TEST_F(CollisionTest, DisablingAColliderInContactReportsTheExitAtOnce) {
    Step(60);
    log.clear();
    floor->SetEnabled(false);
    // No step has run since the collider was disabled, so both exit lines must carry the current
    // frame number.
    const auto frame = world.time().frameCount;
    EXPECT_EQ(log, (Lines{fmt::format("{} floor collision-exit ball", frame),
                          fmt::format("{} ball collision-exit floor", frame)}));
    EXPECT_TRUE(ballListener->collisions.back().contacts.empty());
    log.clear();
    Step(5);
    // The exit was already given when the collider went off; the following steps must not repeat
    // it.
    EXPECT_TRUE(log.empty());
    // Five steps of free fall give about 0.98 m/s, so the ball no longer rests on anything.
    EXPECT_LT(ball->velocity().y, -0.5f);
}

TEST_F(CollisionTest, IgnoredPairFallsThroughAndTheIgnoreSurvivesDeactivation) {
    Physics::IgnoreCollision(BallCollider(), *floor);
    // The two go off and come back in opposite order, so the ignored pair has to outlast either
    // one being away while the other is present.
    ball->gameObject().SetActive(false);
    floor->gameObject().SetActive(false);
    floor->gameObject().SetActive(true);
    ball->gameObject().SetActive(true);
    Step(50);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);
    Physics::IgnoreCollision(BallCollider(), *floor, false);
    ball->transform().SetPosition(Vec3(0.0f, 1.5f, 0.0f));
    // Moving a body keeps its velocity, and after a second of falling that is almost 10 m/s; it is
    // cleared so the ball drops from rest.
    ball->SetVelocity(Vec3(0.0f));
    Step(60);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(CollisionTest, IgnoringAPairInContactDropsItsContactsAtOnce) {
    Step(60);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // The colliders are passed in the opposite order to the test above; the pair has no direction.
    Physics::IgnoreCollision(*floor, BallCollider());
    const float before = ball->transform().position().y;
    log.clear();
    Step();
    EXPECT_LT(ball->transform().position().y, before);
    // Unlike disabling a collider, the exit is expected in the frame of the next step.
    EXPECT_EQ(LogOf(world.time().frameCount), (Lines{"floor collision-exit ball", "ball collision-exit floor"}));
}

TEST_F(CollisionTest, LayerMatrixKeepsLayersApart) {
    ball->gameObject().SetLayer(8);
    floor->gameObject().SetLayer(9);
    // Set as (9, 8) and read back as (8, 9): the order of the layers must not matter, and layer 8
    // must still collide with itself.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Step(50);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(CollisionTest, ChildColliderOfABodyReportsToBothObjects) {
    // Takes the fixture's ball out, since its own landing would put further lines in the log.
    ball->gameObject().SetActive(false);
    GameObject& cart = Object("cart", Vec3(3.0f, 2.0f, 0.0f));
    cart.AddComponent<Rigidbody>();
    Listen(cart);
    GameObject& wheel = Object("wheel", Vec3(3.0f, 1.5f, 0.0f), 0, &cart.transform());
    wheel.AddComponent<SphereCollider>().radius = 0.4f;
    Listen(wheel);
    const std::uint64_t landed = StepUntilReport();
    // The cart has no collider, yet it hears of the hit because its body owns the wheel. The floor
    // gets a single line, naming the wheel and not the cart.
    EXPECT_EQ(LogOf(landed),
              (Lines{"floor collision-enter wheel", "wheel collision-enter floor", "cart collision-enter floor"}));
}

TEST_F(CollisionTest, TwoKinematicBodiesNeverCollide) {
    ball->isKinematic = true;
    // Placed exactly where the ball is, so the shapes overlap from the first step and silence
    // cannot come from a mere gap.
    GameObject& other = Object("other", Vec3(0.0f, 1.5f, 0.0f));
    other.AddComponent<BoxCollider>();
    other.AddComponent<Rigidbody>().isKinematic = true;
    Step(3);
    EXPECT_TRUE(log.empty());
}

// Materials: a ball dropped from 1.5 m (bounce) and a box sliding at 5 m/s (friction).
struct MaterialCase {
    const char* name;
    PhysicMaterial ball;
    PhysicMaterial floor;
    bool bounces;
    bool slides;
};

TEST_F(CollisionTest, MaterialsCombineFrictionAndBounceByTheirRules) {
    const PhysicMaterial plain{};
    PhysicMaterial bouncy{};
    bouncy.bounciness = 1.0f;
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    PhysicMaterial ice{};
    ice.dynamicFriction = 0.0f;
    ice.frictionCombine = PhysicMaterialCombine::Minimum;
    PhysicMaterial grippy{};
    grippy.dynamicFriction = 1.0f;
    grippy.frictionCombine = PhysicMaterialCombine::Maximum;
    // Where the two materials name different rules, one rule has to win. Ice on plain takes the
    // minimum, which is 0, and slides; ice on grippy takes the maximum of 0 and 1, and stops.
    const MaterialCase cases[] = {
        {"plain", plain, plain, false, false},
        {"maximum bounce wins over average", bouncy, plain, true, false},
        {"minimum friction slides", ice, plain, false, true},
        {"maximum wins over minimum", ice, grippy, false, false},
    };
    ball->gameObject().SetActive(false);
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(c.name);
        floor->material = c.floor;
        Rigidbody& dropped = Ball("dropped", Vec3(0.0f, 1.5f, 0.0f), 0.5f, true);
        dropped.gameObject().GetComponent<SphereCollider>()->material = c.ball;
        physics.SyncTransforms();
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 60; ++i) {
            Step();
            const float y = dropped.transform().position().y;
            // At rest the centre is at 0.5, so below 0.6 counts as landed. Heights are kept only
            // from then on, or the start at 1.5 would pass for a bounce.
            if (y < 0.6f) landed = true;
            if (landed) highest = std::max(highest, y);
        }
        EXPECT_EQ(highest > 1.0f, c.bounces) << "highest after landing " << highest;
        world.Destroy(dropped.gameObject());

        GameObject& sled = Object("sled", Vec3(0.0f, 0.5f, 0.0f));
        sled.AddComponent<BoxCollider>().material = c.ball;
        Rigidbody& body = sled.AddComponent<Rigidbody>();
        // Keeps the box flat, so that friction slows it without tipping it over.
        body.freezeRotation = true;
        body.SetVelocity(Vec3(5.0f, 0.0f, 0.0f));
        Step(50);
        // With a friction of 1 the box stops after about half a second. Without friction it covers
        // 5 m, still on the floor, which reaches 10 m from the centre.
        EXPECT_EQ(body.velocity().x > 4.5f, c.slides) << "speed after a second " << body.velocity().x;
        world.Destroy(sled);
        Step();
    }
}

TEST_F(CollisionTest, FrictionChangedWhileRestingAppliesToTheRestingContact) {
    ball->gameObject().SetActive(false);
    GameObject& sled = Object("sled", Vec3(0.0f, 0.5f, 0.0f));
    BoxCollider& box = sled.AddComponent<BoxCollider>();
    Rigidbody& body = sled.AddComponent<Rigidbody>();
    body.freezeRotation = true;
    // Lets the contact form under the old friction first; the change below must then reach a
    // contact that already exists.
    Step(20);
    box.material.dynamicFriction = 0.0f;
    box.material.frictionCombine = PhysicMaterialCombine::Minimum;
    body.SetVelocity(Vec3(3.0f, 0.0f, 0.0f));
    Step(25);
    // Half a second with a friction of only 0.1 would already cost about 0.49 m/s, so a loss under
    // 0.1 shows the new value is in use.
    EXPECT_GT(body.velocity().x, 2.9f);
}

}  // namespace
}  // namespace engine::test
