// Steady physics steps and the casts a walker makes allocate nothing: bodies resting on a floor
// (their contacts stay every step) and bodies inside triggers, with listeners hearing every
// report. This program counts every allocation, by replacing the global operator new and
// Bullet's allocator.
#include <gtest/gtest.h>

#include "CountedBulletAllocations.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/CountedAllocations.h"

namespace engine::test {
namespace {

// Counts the reports it hears, without keeping anything.
class Counter : public Behaviour {
public:
    int stays = 0;
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnCollisionStay(const Collision& collision) override { stays += collision.contacts.empty() ? 0 : 1; }
};

TEST(PhysicsAllocations, StepsWithNothingNewToReportAllocateNothing) {
    counted_allocations::CountBulletAllocations();
    constexpr float kStep = 0.02f;
    World world;
    PhysicsWorld& physics = world.AddSubsystem<PhysicsWorld>(world);
    world.time().fixedDeltaTime = kStep;
    auto object = [&](const char* name, Vec3 position, Transform* parent = nullptr) -> GameObject& {
        GameObject& go = world.CreateObject(name, parent);
        go.transform().SetPosition(position);
        return go;
    };
    GameObject& floor = object("floor", Vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<BoxCollider>().size = Vec3(20.0f, 1.0f, 20.0f);
    Counter& floorEars = floor.AddComponent<Counter>();
    // A crate and a ball resting on the floor, a crate on the crate.
    GameObject& crate = object("crate", Vec3(0.0f, 0.5f, 0.0f));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    GameObject& top = object("top", Vec3(0.0f, 1.25f, 0.0f));
    top.AddComponent<BoxCollider>().size = Vec3(0.5f);
    top.AddComponent<Rigidbody>();
    GameObject& ball = object("ball", Vec3(3.0f, 0.5f, 0.0f));
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    // A kinematic body and a crate of two colliders inside a trigger zone.
    GameObject& zone = object("zone", Vec3(-4.0f, 1.0f, 0.0f));
    BoxCollider& zoneBox = zone.AddComponent<BoxCollider>();
    zoneBox.size = Vec3(3.0f);
    zoneBox.isTrigger = true;
    Counter& zoneEars = zone.AddComponent<Counter>();
    GameObject& sensor = object("sensor", Vec3(-4.0f, 1.0f, 0.0f));
    sensor.AddComponent<SphereCollider>().radius = 0.3f;
    Rigidbody& sensorBody = sensor.AddComponent<Rigidbody>();
    sensorBody.isKinematic = true;
    GameObject& pair = object("pair", Vec3(-4.0f, 0.2f, 0.5f));
    pair.AddComponent<BoxCollider>().size = Vec3(0.4f);
    pair.AddComponent<Rigidbody>();
    object("pair half", Vec3(-4.0f, 0.2f, -0.5f), &pair.transform()).AddComponent<BoxCollider>().size = Vec3(0.4f);
    pair.AddComponent<Counter>();

    Rigidbody& crateBody = *crate.GetComponent<Rigidbody>();
    // Counts the allocations of `steps` steps, and checks every pair kept reporting.
    auto steady = [&](int steps) {
        const int floorBefore = floorEars.stays;
        const int zoneBefore = zoneEars.stays;
        const std::size_t before = counted_allocations::Total();
        for (int i = 0; i < steps; ++i) physics.PhysicsStep(world, kStep);
        EXPECT_EQ(floorEars.stays - floorBefore, steps * 4);  // the crate, the ball, both halves of the pair
        EXPECT_EQ(zoneEars.stays - zoneBefore, steps * 3);    // the sensor and both halves of the pair
        return counted_allocations::Total() - before;
    };
    // Settle: every pair has entered, and the step's lists have grown to what they need.
    for (int i = 0; i < 20; ++i) physics.PhysicsStep(world, kStep);
    {
        SCOPED_TRACE("resting, awake");
        EXPECT_EQ(steady(70), 0u);
        EXPECT_FALSE(crateBody.IsSleeping());
    }
    // After two seconds at rest the bodies fall asleep; Bullet then moves them to its tree of
    // still objects, which allocates once.
    for (int i = 0; i < 60; ++i) physics.PhysicsStep(world, kStep);
    {
        SCOPED_TRACE("resting, asleep");
        ASSERT_TRUE(crateBody.IsSleeping());
        EXPECT_EQ(steady(200), 0u);
    }
    // The walker's casts each step: a nearest hit, or a list that finds nothing, costs no
    // allocation either (after the first, which grows Bullet's search stack once).
    {
        SCOPED_TRACE("queries");
        const Vec3 feet(3.0f, 1.2f, 3.0f);
        const Vec3 head(3.0f, 1.8f, 3.0f);
        const Vec3 down(0, -1, 0);
        auto casts = [&] {
            int found = 0;
            found += Physics::Raycast(feet, down, 5.0f) ? 1 : 0;
            found += Physics::SphereCast(feet, 0.3f, down, 5.0f) ? 1 : 0;
            found += Physics::CapsuleCast(feet, head, 0.3f, down, 5.0f) ? 1 : 0;
            found += Physics::CapsuleCast(feet, feet, 0.3f, down, 5.0f) ? 1 : 0;
            found += Physics::CheckCapsule(feet - Vec3(0, 1, 0), head, 0.3f) ? 1 : 0;
            found += Physics::CheckSphere(feet, 1.3f) ? 1 : 0;
            found += static_cast<int>(Physics::CapsuleCastAll(feet, head, 0.3f, Vec3(0, 1, 0), 5.0f).size());
            return found;
        };
        EXPECT_EQ(casts(), 6);
        const std::size_t before = counted_allocations::Total();
        EXPECT_EQ(casts(), 6);
        EXPECT_EQ(counted_allocations::Total() - before, 0u);
    }
}

}  // namespace
}  // namespace engine::test
