// Re-parenting keeps the world pose by default; sibling order; pose changes are counted.
#include <functional>

#include "CoreFixture.h"

#include "engine/math/Math.h"

namespace engine::test {
namespace {

// Transforms are built into small hierarchies, moved through the public setters, and read back as
// world pose, local pose, sibling order or change count. Vectors that went through rotation
// arithmetic are compared here per component within 1e-4, since sines and cosines leave rounding
// errors; exact comparison is kept for values that must be identical. Each test creates its own
// objects, but steps inside a test build on the poses left by earlier ones, so their order
// matters.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CoreTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& weapon = world.CreateObject("weapon");
    weapon.transform().SetPosition(Vec3(10, 0, 0));
    weapon.transform().SetEulerAngles(Vec3(0, 90, 0));
    weapon.transform().SetLocalScale(Vec3(2, 2, 2));
    GameObject& shell = world.CreateObject("shell");
    shell.transform().SetPosition(Vec3(10, 0, 5));

    shell.transform().SetParent(&weapon.transform());
    ExpectNear(shell.transform().position(), Vec3(10, 0, 5));
    // The parent's scale is 2, so the shell's local scale has to become 0.5 for its world size to
    // stay 1.
    ExpectNear(shell.transform().lossyScale(), Vec3(1, 1, 1));
    // The shell is 5 along world z from the weapon. A 90 degree yaw turns the weapon's own x axis
    // to world -z, so the offset is -5 along local x, and dividing by the scale of 2 gives -2.5.
    ExpectNear(shell.transform().localPosition(), Vec3(-2.5f, 0, 0));

    // The shell travels with the weapon.
    weapon.transform().SetPosition(Vec3(0, 0, 0));
    ExpectNear(shell.transform().position(), Vec3(0, 0, 5));

    GameObject& mark = world.CreateObject("mark");
    mark.transform().SetPosition(Vec3(1, 1, 1));
    // Passing false keeps the local numbers instead of the world pose, so the mark jumps: local
    // (1, 1, 1) under this parent is (2, 2, -2) in the world.
    mark.transform().SetParent(&weapon.transform(), false);
    ExpectNear(mark.transform().localPosition(), Vec3(1, 1, 1));
    EXPECT_FALSE(mark.transform().IsRoot());
    mark.transform().SetParent(nullptr);
    EXPECT_TRUE(mark.transform().IsRoot());

    // A parent cannot go under its own child.
    weapon.transform().SetParent(&shell.transform());
    // The shell is already below the weapon, so the call would close a loop. It is refused with
    // one logged problem and the weapon keeps having no parent.
    EXPECT_TRUE(weapon.transform().IsRoot());
    EXPECT_EQ(Log::ProblemCount(), 1u);
}

TEST_F(CoreTest, SiblingOrderCanBeChanged) {
    GameObject& panel = world.CreateObject("panel");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c"}) kids.push_back(&world.CreateObject(n, &panel.transform()));
    // The order goes from a, b, c to c, a, b, which puts a at index 1. With three children, index
    // 3 is past the end and gives null.
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(panel.transform().GetChild(0), &kids[2]->transform());
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(panel.transform().GetChild(3), nullptr);
    kids[2]->transform().SetAsLastSibling();
    EXPECT_EQ(panel.transform().GetChild(2), &kids[2]->transform());
}

TEST_F(CoreTest, PositionAndRotationSetTogetherLandAsSetOneAfterTheOther) {
    // Under a moved, turned and scaled parent the two ways give the same local pose.
    GameObject& body = world.CreateObject("body");
    body.transform().SetPosition(Vec3(3, 1, -2));
    body.transform().SetEulerAngles(Vec3(10, 70, -5));
    body.transform().SetLocalScale(Vec3(2, 0.5f, 1.5f));
    GameObject& together = world.CreateObject("together", &body.transform());
    GameObject& apart = world.CreateObject("apart", &body.transform());
    const Vec3 position(-4, 2, 7);
    const Quat rotation = math::Euler(Vec3(25, -40, 15));
    together.transform().SetPositionAndRotation(position, rotation);
    apart.transform().SetPosition(position);
    apart.transform().SetRotation(rotation);
    // Compared exactly, not within a tolerance: both routes have to arrive at the very same local
    // numbers. The check on the world position below allows for rounding on the way to local space
    // and back.
    EXPECT_EQ(together.transform().localPosition(), apart.transform().localPosition());
    EXPECT_EQ(together.transform().localRotation(), apart.transform().localRotation());
    ExpectNear(together.transform().position(), position);
}

// Every way of moving, turning, scaling or re-parenting a transform counts as a change of it and
// of everything below it (what moved since the last look is what the physics module re-reads).
TEST_F(CoreTest, EveryPoseChangeCountsHereAndBelow) {
    GameObject& body = world.CreateObject("body");
    GameObject& arm = world.CreateObject("arm", &body.transform());
    GameObject& hand = world.CreateObject("hand", &arm.transform());
    GameObject& other = world.CreateObject("other");
    struct ChangeCase {
        const char* name;
        std::function<void(Transform&)> change;
    };
    // The cases run in this order on the same arm, each starting from the pose the previous one
    // left.
    const ChangeCase cases[] = {
        {"local position", [](Transform& t) { t.SetLocalPosition(Vec3(1, 0, 0)); }},
        {"local rotation", [](Transform& t) { t.SetLocalRotation(math::Euler(Vec3(0, 30, 0))); }},
        {"local angles", [](Transform& t) { t.SetLocalEulerAngles(Vec3(0, 40, 0)); }},
        {"local scale", [](Transform& t) { t.SetLocalScale(Vec3(2, 2, 2)); }},
        {"position", [](Transform& t) { t.SetPosition(Vec3(0, 3, 0)); }},
        {"rotation", [](Transform& t) { t.SetRotation(math::Euler(Vec3(10, 0, 0))); }},
        {"angles", [](Transform& t) { t.SetEulerAngles(Vec3(20, 0, 0)); }},
        {"position and rotation", [](Transform& t) { t.SetPositionAndRotation(Vec3(4, 0, 0), Quat(1, 0, 0, 0)); }},
        {"translate", [](Transform& t) { t.Translate(Vec3(0, 0, 1)); }},
        {"rotate in self space", [](Transform& t) { t.Rotate(Vec3(0, 5, 0)); }},
        {"rotate about an axis in self space", [](Transform& t) { t.Rotate(Vec3(0, 1, 0), 5.0f); }},
        {"rotate in world space", [](Transform& t) { t.Rotate(Vec3(0, 5, 0), Space::World); }},
        {"rotate around a point", [](Transform& t) { t.RotateAround(Vec3(1, 0, 0), Vec3(0, 1, 0), 15.0f); }},
        {"look at", [](Transform& t) { t.LookAt(Vec3(5, 5, 5)); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t armBefore = arm.transform().changeCount();
        const std::uint64_t handBefore = hand.transform().changeCount();
        const std::uint64_t bodyBefore = body.transform().changeCount();
        c.change(arm.transform());
        // Only growth is required, not a step of one, so a setter built from several others may
        // count more than once.
        EXPECT_GT(arm.transform().changeCount(), armBefore);
        EXPECT_GT(hand.transform().changeCount(), handBefore);
        // Changes spread downwards only: the parent of the moved transform keeps its count.
        EXPECT_EQ(body.transform().changeCount(), bodyBefore);
    }
    // A new parent changes the world pose of what moves, with or without keeping it in place.
    for (const bool stays : {true, false}) {
        const std::uint64_t handBefore = hand.transform().changeCount();
        // The first pass moves the arm under the other object with its world pose kept; the second
        // brings it back under the body with its local pose kept. The count is read on the hand,
        // which is not re-parented itself.
        arm.transform().SetParent(stays ? &other.transform() : &body.transform(), stays);
        EXPECT_GT(hand.transform().changeCount(), handBefore);
    }
    // Reading the pose changes nothing.
    const std::uint64_t handBefore = hand.transform().changeCount();
    (void)hand.transform().position();
    (void)hand.transform().rotation();
    (void)hand.transform().lossyScale();
    EXPECT_EQ(hand.transform().changeCount(), handBefore);
}

TEST_F(CoreTest, DirectionsFollowTheGameConventions) {
    GameObject& cam = world.CreateObject("cam");
    cam.transform().SetEulerAngles(Vec3(0, 90, 0));
    // Forward is +z when unturned, and a yaw of 90 degrees swings it to +x.
    ExpectNear(cam.transform().forward(), Vec3(1, 0, 0));
    cam.transform().SetEulerAngles(Vec3(90, 0, 0));
    ExpectNear(cam.transform().forward(), Vec3(0, -1, 0));  // positive pitch looks down
    cam.transform().SetLocalEulerAngles(Vec3(-0.1f, 0, 0));
    // Angles read back are wrapped into the positive turn: -0.1 comes out as 360 - 0.1 = 359.9.
    EXPECT_NEAR(cam.transform().localEulerAngles().x, 359.9f, 1e-3f);
    cam.transform().SetEulerAngles(Vec3(0, 0, 0));
    // The camera is still at the origin, so its offset from the point is (0, 0, -1). A quarter
    // turn about up makes that (-1, 0, 0), and adding the point gives (-1, 0, 1).
    cam.transform().RotateAround(Vec3(0, 0, 1), kUp, 90.0f);
    ExpectNear(cam.transform().position(), Vec3(-1, 0, 1));
}

}  // namespace
}  // namespace engine::test
