// Re-parenting keeps the world pose by default; sibling order.
#include "CoreFixture.h"

#include "engine/math/Math.h"

namespace engine::test {
namespace {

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
    ExpectNear(shell.transform().lossyScale(), Vec3(1, 1, 1));
    ExpectNear(shell.transform().localPosition(), Vec3(-2.5f, 0, 0));

    // The shell travels with the weapon.
    weapon.transform().SetPosition(Vec3(0, 0, 0));
    ExpectNear(shell.transform().position(), Vec3(0, 0, 5));

    GameObject& mark = world.CreateObject("mark");
    mark.transform().SetPosition(Vec3(1, 1, 1));
    mark.transform().SetParent(&weapon.transform(), false);
    ExpectNear(mark.transform().localPosition(), Vec3(1, 1, 1));
    EXPECT_FALSE(mark.transform().IsRoot());
    mark.transform().SetParent(nullptr);
    EXPECT_TRUE(mark.transform().IsRoot());

    // A parent cannot go under its own child.
    weapon.transform().SetParent(&shell.transform());
    EXPECT_TRUE(weapon.transform().IsRoot());
    EXPECT_EQ(Log::ProblemCount(), 1u);
}

TEST_F(CoreTest, SiblingOrderCanBeChanged) {
    GameObject& panel = world.CreateObject("panel");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c"}) kids.push_back(&world.CreateObject(n, &panel.transform()));
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(panel.transform().GetChild(0), &kids[2]->transform());
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(panel.transform().GetChild(3), nullptr);
    kids[2]->transform().SetAsLastSibling();
    EXPECT_EQ(panel.transform().GetChild(2), &kids[2]->transform());
}

TEST_F(CoreTest, DirectionsFollowTheGameConventions) {
    GameObject& cam = world.CreateObject("cam");
    cam.transform().SetEulerAngles(Vec3(0, 90, 0));
    ExpectNear(cam.transform().forward(), Vec3(1, 0, 0));
    cam.transform().SetEulerAngles(Vec3(90, 0, 0));
    ExpectNear(cam.transform().forward(), Vec3(0, -1, 0));  // positive pitch looks down
    cam.transform().SetLocalEulerAngles(Vec3(-0.1f, 0, 0));
    EXPECT_NEAR(cam.transform().localEulerAngles().x, 359.9f, 1e-3f);
    cam.transform().SetEulerAngles(Vec3(0, 0, 0));
    cam.transform().RotateAround(Vec3(0, 0, 1), kUp, 90.0f);
    ExpectNear(cam.transform().position(), Vec3(-1, 0, 1));
}

}  // namespace
}  // namespace engine::test
