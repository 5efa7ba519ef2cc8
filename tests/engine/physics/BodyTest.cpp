// Rigid bodies: force modes, explosions, gravity, kinematic switching, sleeping, the shapes
// they collide with, determinism.
#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// Default slack for each component, in the units of the value compared; checks that follow a whole
// step pass 1e-2 instead, and some position checks a tighter bound.
constexpr float kTolerance = 1e-3f;

// Compares axis by axis, not by distance, so a failure names the component that is off and each
// axis gets the full tolerance.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A force mode applied once between frames: the velocity at once, after one step, after two.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float amount;   // along x; mass 2, step 0.02
    float atOnce;   // x velocity right after the call
    float oneStep;  // after the next step
};

// Every ball starts at 1 m/s, so a mode that replaced the velocity instead of adding to it would
// fail. For the force case the amount is 2 × 100 / 0.02 = 10000, and 10000 / 2 × 0.02 gives the
// 100 expected after one step.
TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    const float m = 2.0f;
    const ForceCase cases[] = {
        // A force of m × 100 / step acts over one step: Δv = F / m × step = 100, then stops.
        {"force", ForceMode::Force, m * 100.0f / kStep, 0.0f, 100.0f},
        // An acceleration of 100 / step, mass ignored: Δv = 100 over the step.
        {"acceleration", ForceMode::Acceleration, 100.0f / kStep, 0.0f, 100.0f},
        // An impulse of m × 3: Δv = 3 at once.
        {"impulse", ForceMode::Impulse, m * 3.0f, 3.0f, 3.0f},
        // A velocity change of 3, mass ignored, at once.
        {"velocity change", ForceMode::VelocityChange, 3.0f, 3.0f, 3.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the case index, which puts the balls at z = 0, 100, 200 and
        // 300. It works only because c is a reference into the array; a copy would have an
        // unrelated address.
        Rigidbody& body = Ball(c.name, Vec3(0.0f, 0.0f, 100.0f * static_cast<float>(&c - cases)), 0.5f, false, m);
        body.SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
        body.AddForce(Vec3(c.amount, 0.0f, 0.0f), c.mode);
        // Read before any step: an impulse or velocity change must show here, while a force or
        // acceleration must still be pending.
        EXPECT_NEAR(body.velocity().x, 1.0f + c.atOnce, kTolerance);
        Step();
        EXPECT_NEAR(body.velocity().x, 1.0f + c.oneStep, 1e-2f);
        Step();
        EXPECT_NEAR(body.velocity().x, 1.0f + c.oneStep, 1e-2f) << "a force acts for one step only";
        world.Destroy(body.gameObject());
        Step();
    }
}

// Pushes its body once from FixedUpdate, by 50 m/s over that step.
class Pusher : public Behaviour {
public:
    void FixedUpdate() override {
        // The counter drops on every call, also after the push: 1 allows the push and leaves 0,
        // the next call finds 0 and leaves -1, and no later call pushes.
        if (pushes-- > 0) {
            // 50 / 0.02 is 2500 m/s², which over one step of 0.02 s adds 50 m/s. The literal has
            // to agree with kStep, or the expected speeds in the test below no longer hold.
            gameObject().GetComponent<Rigidbody>()->AddForce(Vec3(0.0f, 0.0f, 50.0f / 0.02f), ForceMode::Acceleration);
        }
    }
    int pushes = 1;
};

TEST_F(PhysicsTest, ForceFromFixedUpdateActsInThatStep) {
    Rigidbody& body = Ball("pushed", Vec3(0.0f));
    body.gameObject().AddComponent<Pusher>();
    Step();
    EXPECT_NEAR(body.velocity().z, 50.0f, 1e-2f);
    Step(3);
    EXPECT_NEAR(body.velocity().z, 50.0f, 1e-2f);
    // Four steps have run, each moving 50 × 0.02 = 1 m, so z is 4. A push that took effect one
    // step late would leave the ball at 3.
    EXPECT_NEAR(body.transform().position().z, 4.0f * 50.0f * kStep, 1e-2f);
}

TEST_F(PhysicsTest, RelativeForcesAndTorquesUseTheBodyAxes) {
    Rigidbody& body = Ball("turned", Vec3(0.0f));
    // Raised well above the 3 and 5 rad/s used below, so the cap cannot clip the results.
    body.maxAngularVelocity = 50.0f;
    // Turned 90 degrees about z: local y points along world -x, local z stays world z.
    body.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    // The rotation was set on the transform and no step runs before the relative calls, so it has
    // to reach the physics body here; otherwise they could still use the unturned axes.
    physics.SyncTransforms();
    body.AddRelativeForce(Vec3(0.0f, 2.0f, 0.0f), ForceMode::VelocityChange);
    ExpectNear(body.velocity(), Vec3(-2.0f, 0.0f, 0.0f));
    body.AddRelativeTorque(Vec3(0.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
    ExpectNear(body.angularVelocity(), Vec3(-3.0f, 0.0f, 0.0f));
    // Clears the -3 rad/s about x left by the relative torque, so the last check sees only the
    // spin about z.
    body.SetAngularVelocity(Vec3(0.0f));
    // 5 / 0.02 = 250 rad/s², which over one step gives 5 rad/s whatever the inertia.
    body.AddTorque(Vec3(0.0f, 0.0f, 5.0f / kStep), ForceMode::Acceleration);
    Step();
    ExpectNear(body.angularVelocity(), Vec3(0.0f, 0.0f, 5.0f), 1e-2f);
}

TEST_F(PhysicsTest, ForceAtPositionAlsoTurnsTheBody) {
    Rigidbody& body = Ball("hit", Vec3(0.0f), 0.5f, false, 2.0f);
    body.maxAngularVelocity = 100.0f;
    // A push along +x above the centre: moves along +x and turns about -z.
    body.AddForceAtPosition(Vec3(4.0f, 0.0f, 0.0f), Vec3(0.0f, 0.5f, 0.0f), ForceMode::Impulse);
    // The impulse of 4 on a mass of 2 gives 2 m/s, the same as a push through the centre would.
    ExpectNear(body.velocity(), Vec3(2.0f, 0.0f, 0.0f));
    // The turning impulse is offset × push = (0, 0.5, 0) × (4, 0, 0) = (0, 0, -2). Only the sign
    // and a minimum size are checked, since the resulting speed depends on the inertia.
    EXPECT_LT(body.angularVelocity().z, -0.1f);
    EXPECT_NEAR(body.angularVelocity().x, 0.0f, kTolerance);
    EXPECT_NEAR(body.angularVelocity().y, 0.0f, kTolerance);
}

TEST_F(PhysicsTest, MaxAngularVelocityAndFreezeRotationLimitTurning) {
    Rigidbody& capped = Ball("capped", Vec3(0.0f));
    capped.maxAngularVelocity = 7.0f;
    capped.SetAngularVelocity(Vec3(0.0f, 20.0f, 0.0f));
    // No step has run, so the limit is applied as the velocity is set: 20 rad/s is already cut to
    // 7.
    EXPECT_NEAR(glm::length(capped.angularVelocity()), 7.0f, kTolerance);

    Rigidbody& frozen = Ball("frozen", Vec3(10.0f, 0.0f, 0.0f));
    frozen.freezeRotation = true;
    // Runs one step before the rotation is read, so the comparison at the end starts from a pose
    // that has been through the simulation.
    Step();
    const Quat before = frozen.transform().rotation();
    frozen.AddTorque(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    // The point lies 0.5 above the centre of the ball at x = 10, so without the freeze this push
    // would turn it as in the test above.
    frozen.AddForceAtPosition(Vec3(5.0f, 0.0f, 0.0f), Vec3(10.0f, 0.5f, 0.0f), ForceMode::Impulse);
    Step(5);
    EXPECT_EQ(frozen.angularVelocity(), Vec3(0.0f));
    // Compared exactly, not within a tolerance: a frozen body must not drift by even a rounding
    // error.
    EXPECT_EQ(frozen.transform().rotation(), before);
    // The freeze covers turning only; the same off-centre push still moves the body along x.
    EXPECT_GT(frozen.transform().position().x, 10.0f);
}

// Explosions: force 10 with a 6 m radius on a body of mass 1, as an impulse.
struct BlastCase {
    const char* name;
    Vec3 body;
    float upwards;
    Vec3 expected;  // velocity after the blast
};

// The strength is 10 × (1 - distance / 6), so at 3 m it is 5. An upwards value of 3 moves the
// apparent source to (0, -3, 0), which turns the direction to 45 degrees but leaves the strength
// at 5, since distance is still taken from the real centre. It is also measured to the body's
// centre, not its surface: at 6 m the ball of radius 0.1 gets nothing.
TEST_F(PhysicsTest, ExplosionForceFallsLinearlyAndLiftsByTheModifier) {
    const float diagonal = 5.0f * std::sqrt(0.5f);
    const BlastCase cases[] = {
        {"half radius", Vec3(3.0f, 0.0f, 0.0f), 0.0f, Vec3(5.0f, 0.0f, 0.0f)},
        {"lifted", Vec3(3.0f, 0.0f, 0.0f), 3.0f, Vec3(diagonal, diagonal, 0.0f)},
        {"at the edge", Vec3(0.0f, 0.0f, -6.0f), 0.0f, Vec3(0.0f)},
        {"outside", Vec3(0.0f, 7.0f, 0.0f), 0.0f, Vec3(0.0f)},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = Ball(c.name, c.body, 0.1f);
        body.AddExplosionForce(10.0f, Vec3(0.0f), 6.0f, c.upwards, ForceMode::Impulse);
        ExpectNear(body.velocity(), c.expected);
        // The first two cases use the same place, so each ball is switched off before the next one
        // appears.
        body.gameObject().SetActive(false);
    }
}

TEST_F(PhysicsTest, GravityIsGlobalAndPerBody) {
    EXPECT_EQ(Physics::gravity(), Vec3(0.0f, -9.81f, 0.0f));
    Rigidbody& falling = Ball("falling", Vec3(0.0f), 0.5f, true);
    Rigidbody& floating = Ball("floating", Vec3(5.0f, 0.0f, 0.0f), 0.5f, false);
    Step(10);
    // Ten steps of 0.02 s give -9.81 × 0.2 = -1.962 m/s, with no loss to damping within the
    // tolerance.
    EXPECT_NEAR(falling.velocity().y, -9.81f * 10 * kStep, 1e-3f);
    EXPECT_EQ(floating.velocity(), Vec3(0.0f));
    // The change must reach bodies that already exist: both gain 2 × 0.2 = 0.4 m/s along z, the
    // floating one only because its own switch is turned on as well.
    Physics::SetGravity(Vec3(0.0f, 0.0f, 2.0f));
    floating.useGravity = true;
    Step(10);
    EXPECT_NEAR(floating.velocity().z, 2.0f * 10 * kStep, 1e-3f);
    EXPECT_NEAR(falling.velocity().z, 2.0f * 10 * kStep, 1e-3f);
}

TEST_F(PhysicsTest, KinematicSwitchStopsForcesAndFollowsTheTransform) {
    BoxCollider& floor = Box("floor", Vec3(0.0f, -1.0f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
    (void)floor;
    Rigidbody& body = Ball("switch", Vec3(0.0f, 3.0f, 0.0f), 0.5f, true);
    Step(10);
    const float fell = body.transform().position().y;
    EXPECT_LT(fell, 3.0f);

    body.isKinematic = true;
    // Lets the switch to kinematic pass through a step before the position to hold is recorded.
    Step();
    const Vec3 held = body.transform().position();
    body.AddForce(Vec3(0.0f, 1000.0f, 0.0f), ForceMode::Impulse);
    Step(10);
    EXPECT_EQ(body.transform().position(), held) << "a kinematic body ignores gravity and forces";
    body.transform().SetPosition(Vec3(4.0f, 2.0f, 0.0f));
    Step();
    EXPECT_EQ(body.transform().position(), Vec3(4.0f, 2.0f, 0.0f));

    // A kinematic body moved into a dynamic one pushes it.
    Rigidbody& pushed = Ball("pushed", Vec3(5.2f, 2.0f, 0.0f), 0.5f, false);
    for (int i = 1; i <= 5; ++i) {
        // Moves 0.1 m per step, which is 5 m/s. The balls touch after two moves and would overlap
        // by 0.3 m after five if the dynamic one did not give way.
        body.transform().SetPosition(Vec3(4.0f + 0.1f * static_cast<float>(i), 2.0f, 0.0f));
        Step();
    }
    EXPECT_GT(pushed.velocity().x, 0.5f);

    body.isKinematic = false;
    Step(10);
    // Ten steps of falling take it about 0.2 m below 2. The impulse of 1000 given while it was
    // kinematic must not come back now, or it would shoot upwards.
    EXPECT_LT(body.transform().position().y, 2.0f) << "dynamic again, it falls";
}

TEST_F(PhysicsTest, MovingADynamicBodyByCodeTeleportsIt) {
    Rigidbody& body = Ball("moved", Vec3(0.0f));
    body.SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
    Step();
    body.transform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    Step();
    // The new position is taken first and the step then adds 1 × 0.02, giving 10.02. The jump
    // itself must not count as motion, which the velocity check below confirms.
    EXPECT_NEAR(body.transform().position().x, 10.0f + kStep, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, RestingBodiesSleepAndWake) {
    Box("floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
    // The lowest point of the ball is at y = 0, exactly the top of the floor, so it starts at rest
    // rather than falling.
    Rigidbody& body = Ball("sleeper", Vec3(0.0f, 0.5f, 0.0f), 0.5f, true);
    // Four simulated seconds, time enough for the resting ball to fall asleep by itself.
    Step(200);
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    body.AddForce(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    Step();
    // One step at about 4.8 m/s, the push less one step of gravity, lifts the ball from 0.5 to
    // about 0.596.
    EXPECT_GT(body.transform().position().y, 0.55f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // The ball was still rising when put to sleep, so the zero shows that Sleep drops the velocity
    // and does not merely pause it.
    EXPECT_EQ(body.velocity(), Vec3(0.0f));
}

TEST_F(PhysicsTest, VelocitySurvivesDeactivation) {
    Rigidbody& body = Ball("paused", Vec3(0.0f));
    body.SetVelocity(Vec3(0.0f, 0.0f, 3.0f));
    body.gameObject().SetActive(false);
    // The velocity must stay readable while the object is inactive, not only return once it is
    // active again.
    EXPECT_EQ(body.velocity(), Vec3(0.0f, 0.0f, 3.0f));
    body.gameObject().SetActive(true);
    Step();
    // Only the one step after reactivation moves it: 3 × 0.02 = 0.06 m.
    EXPECT_NEAR(body.transform().position().z, 3.0f * kStep, 1e-5f);
}

TEST_F(PhysicsTest, NestedBodiesMoveIndependently) {
    // The inner body joins first, so a careless write-back would move it with its parent.
    GameObject& outer = Object("outer", Vec3(0.0f));
    GameObject& inner = Object("inner", Vec3(0.0f, 0.0f, 5.0f), 0, &outer.transform());
    inner.AddComponent<SphereCollider>();
    Rigidbody& innerBody = inner.AddComponent<Rigidbody>();
    outer.AddComponent<SphereCollider>();
    Rigidbody& outerBody = outer.AddComponent<Rigidbody>();
    innerBody.useGravity = outerBody.useGravity = false;
    outerBody.SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
    innerBody.SetVelocity(Vec3(0.0f, 2.0f, 0.0f));
    // Half a second: the outer body moves 0.5 along x and the inner one 2 × 0.5 = 1 along y. If
    // the child also followed its parent, its x would be 0.5 instead of 0.
    Step(25);
    ExpectNear(outer.transform().position(), Vec3(0.5f, 0.0f, 0.0f), 1e-4f);
    ExpectNear(inner.transform().position(), Vec3(0.0f, 1.0f, 5.0f), 1e-4f);
}

TEST_F(PhysicsTest, CollidersUnderOneBodyFormOneCompound) {
    GameObject& root = Object("cart", Vec3(0.0f, 5.0f, 0.0f));
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.useGravity = false;
    Box("front", Vec3(0.0f, 5.0f, 2.0f), Vec3(1.0f), 0, false, &root.transform());
    Box("back", Vec3(0.0f, 5.0f, -2.0f), Vec3(1.0f), 0, false, &root.transform());
    // Neither box may bring a body of its own; both belong to the one on the root.
    EXPECT_EQ(physics.bodyCount(), 1u);
    body.SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
    Step(10);
    // The children move with the body and a ray finds each of them, reporting the body.
    const auto front = Physics::Raycast(Vec3(0.2f, 10.0f, 2.0f), Vec3(0, -1, 0));
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->collider->gameObject().name(), "front");
    EXPECT_EQ(front->rigidbody.get(), &body);
    // The boxes are 1 m high and centred at y = 5, so the ray from above meets the top at 5.5. It
    // is cast at x = 0.2, where ten steps at 1 m/s have brought the cart.
    EXPECT_NEAR(front->point.y, 5.5f, 1e-3f);
    EXPECT_NEAR(root.transform().Find("back")->position().x, 10 * kStep, 1e-4f);
    // Without the body the children are static where they are.
    body.SetEnabled(false);
    // No step runs after the body is disabled, so the very next query must already see the box
    // without a body, still at x = 0.2.
    const auto back = Physics::Raycast(Vec3(0.2f, 10.0f, -2.0f), Vec3(0, -1, 0));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rigidbody, nullptr);
}

// The type of the Bullet shape the body at `position` collides with, or -1.
int BulletShapeAt(PhysicsWorld& physics, Vec3 position) {
    // Bodies are matched by exact position, so callers must use coordinates that are stored
    // without change and look before a step moves anything. If two bodies share a position, the
    // first in Bullet's list is taken.
    const btCollisionObjectArray& objects = physics.bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* body = btRigidBody::upcast(objects[i]);
        // The upcast gives null for collision objects that are not rigid bodies; these are
        // skipped.
        if (body == nullptr) continue;
        const btVector3& origin = body->getWorldTransform().getOrigin();
        if (Vec3(origin.x(), origin.y(), origin.z()) == position) return body->getCollisionShape()->getShapeType();
    }
    return -1;
}

// A body of one collider at its centre of mass collides with that collider's own shape; any
// other body with a compound of its colliders.
TEST_F(PhysicsTest, ABodyOfOneColliderAtItsCentreUsesThatShapeItself) {
    struct ShapeCase {
        const char* name;
        // A std::function rather than a plain function pointer, because the child object case
        // captures the fixture to call Box.
        std::function<void(GameObject&)> colliders;
        int shapeType;
    };
    const ShapeCase cases[] = {
        {"a capsule", [](GameObject& go) { go.AddComponent<CapsuleCollider>(); }, CAPSULE_SHAPE_PROXYTYPE},
        {"a box", [](GameObject& go) { go.AddComponent<BoxCollider>(); }, BOX_SHAPE_PROXYTYPE},
        {"a sphere off centre", [](GameObject& go) { go.AddComponent<SphereCollider>().center = Vec3(0, 0.5f, 0); },
         COMPOUND_SHAPE_PROXYTYPE},
        {"a box on a child object",
         [this](GameObject& go) {
             Box("child", go.transform().position() + Vec3(0, 0, 1), Vec3(1.0f), 0, false, &go.transform());
         },
         COMPOUND_SHAPE_PROXYTYPE},
        {"two colliders",
         [](GameObject& go) {
             go.AddComponent<BoxCollider>();
             go.AddComponent<SphereCollider>();
         },
         COMPOUND_SHAPE_PROXYTYPE},
        {"a trigger only", [](GameObject& go) { go.AddComponent<SphereCollider>().isTrigger = true; },
         COMPOUND_SHAPE_PROXYTYPE},
        {"nothing", [](GameObject&) {}, COMPOUND_SHAPE_PROXYTYPE},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vec3 at(10.0f * static_cast<float>(i), 0.0f, 0.0f);
        GameObject& go = Object(cases[i].name, at);
        // The body is added before its colliders, so its shape has to follow what is attached
        // afterwards.
        go.AddComponent<Rigidbody>().useGravity = false;
        cases[i].colliders(go);
        physics.SyncTransforms();
        // Looked up at the object's own position even where the collider is off centre. A body
        // whose origin had shifted to its collider would not be found, and the -1 would fail the
        // check.
        EXPECT_EQ(BulletShapeAt(physics, at), cases[i].shapeType);
    }
}

// A cart of one box gains a runner below it at run time, then loses it: it rests on what it has.
TEST_F(PhysicsTest, ABodyThatGainsASecondColliderAtRunTimeCollidesWithBoth) {
    Box("floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
    GameObject& cart = Object("cart", Vec3(0.0f, 0.5f, 0.0f));
    cart.AddComponent<BoxCollider>();
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    Listen(cart);
    Step(50);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.01f);
    // Lifted, with a runner one metre below: it lands on the runner.
    cart.transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
    // The runner's position is given in the world, so the cart has to be lifted first: y = 2 is
    // one metre below the cart at 3.
    BoxCollider& runner = Box("runner", Vec3(0.0f, 2.0f, 0.0f), Vec3(1.0f), 0, false, &cart.transform());
    // Drops the report of the first landing, so the enter line looked for below can only come from
    // the second.
    log.clear();
    Step(100);
    // The runner rests with its centre at 0.5 and the cart sits one metre above it, so 1.5.
    // Colliding with the cart's own box alone would give 0.5.
    EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.01f);
    EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.01f);
    // Lines begin with a frame number, so only the ending is matched; the exact frame of the
    // landing does not matter.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.ends_with(" cart collision-enter floor");
    }));
    // The two rays tell the colliders apart: at y = 0.5 the side ray meets the runner, while the
    // one from above meets the cart's own box. Both must report the same body.
    const auto side = Physics::Raycast(Vec3(5.0f, 0.5f, 0.0f), Vec3(-1, 0, 0));
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(side->collider.get(), &runner);
    EXPECT_EQ(side->rigidbody.get(), &body);
    const auto top = Physics::Raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0, -1, 0));
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->collider->gameObject().name(), "cart");
    EXPECT_EQ(top->rigidbody.get(), &body);
    // Without the runner it drops onto its own box again.
    runner.SetEnabled(false);
    Step(100);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.01f);
}

// A scene with a stack, a bouncing ball, a ramp and pushes from FixedUpdate; run twice.
std::vector<Vec3> RunScene() {
    // Each run builds a world of its own, so neither takes over objects or contacts from the
    // other.
    World world;
    world.AddSubsystem<PhysicsWorld>(world);
    // Equal to the time passed to RunFrame below, so that frames and fixed steps keep the same
    // pace.
    world.time().fixedDeltaTime = 0.02f;
    std::vector<Rigidbody*> bodies;
    GameObject& floor = world.CreateObject("floor");
    floor.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<BoxCollider>().size = Vec3(40.0f, 1.0f, 40.0f);
    for (int i = 0; i < 12; ++i) {
        GameObject& go = world.CreateObject(fmt::format("crate{}", i));
        // Each crate starts 1 cm above the one below, shifted sideways in a cycle of three and
        // turned by 7 degrees more. Crate 4, for example, is at x = 0.1, y = 4.54, turned by 28
        // degrees. The uneven stack gives the solver many contacts to work through.
        go.transform().SetPosition(Vec3(0.1f * static_cast<float>(i % 3), 0.5f + 1.01f * static_cast<float>(i), 0.0f));
        go.transform().SetEulerAngles(Vec3(0.0f, 7.0f * static_cast<float>(i), 0.0f));
        go.AddComponent<BoxCollider>();
        bodies.push_back(&go.AddComponent<Rigidbody>());
    }
    GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition(Vec3(3.0f, 4.0f, 1.0f));
    ball.AddComponent<SphereCollider>().material.bounciness = 0.8f;
    Rigidbody& ballBody = ball.AddComponent<Rigidbody>();
    bodies.push_back(&ballBody);
    for (int frame = 0; frame < 150; ++frame) {
        // Given once, between frames, just before the frame with index 30 runs.
        if (frame == 30) ballBody.AddForce(Vec3(-300.0f, 0.0f, 0.0f));
        world.RunFrame(0.02f);
    }
    // Holds three values per body, copied out before the world goes away: position, angles,
    // velocity. With 13 bodies that makes 39, and value 37 in a failure message means the angles
    // of body 12, the ball.
    std::vector<Vec3> poses;
    for (Rigidbody* b : bodies) {
        poses.push_back(b->transform().position());
        poses.push_back(b->transform().eulerAngles());
        poses.push_back(b->velocity());
    }
    return poses;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesTheSamePosesBitForBit) {
    const std::vector<Vec3> first = RunScene();
    const std::vector<Vec3> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compares bytes because == would accept 0.0 for -0.0 and would never accept a NaN, even
        // an identical one.
        EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vec3)), 0) << "value " << i;
    }
}

}  // namespace
}  // namespace engine::test
