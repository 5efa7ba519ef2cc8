// A ragdoll: parts that are kinematic children of a figure while it lives, handed to the
// simulation at death and pushed in the same frame; and the order in which a blast finds what
// lies in its radius.
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

/// A figure with a kinematic part per name, stacked 0.5 m apart, all under one root.
struct Figure {
    GameObject* root = nullptr;
    std::vector<Rigidbody*> parts;
};

class RagdollTest : public PhysicsTest {
protected:
    Figure MakeFigure(Vec3 at, const std::vector<std::string>& names) {
        Figure figure;
        figure.root = &Object("figure", at);
        float height = 0.25f;
        for (const std::string& name : names) {
            GameObject& part = Object(name, at + Vec3(0.0f, height, 0.0f), 13, &figure.root->transform());
            part.AddComponent<BoxCollider>().size = Vec3(0.3f, 0.4f, 0.3f);
            auto& body = part.AddComponent<Rigidbody>();
            body.isKinematic = true;
            figure.parts.push_back(&body);
            height += 0.5f;
        }
        physics.SyncTransforms();
        return figure;
    }
};

TEST_F(RagdollTest, LivingPartsFollowTheFigureAndIgnorePushes) {
    Figure figure = MakeFigure(Vec3(0.0f), {"Legs", "Chest", "Head"});
    Step(3);
    figure.parts[1]->AddForce(Vec3(50.0f, 0.0f, 0.0f), ForceMode::Impulse);
    figure.root->transform().SetPosition(Vec3(2.0f, 0.0f, 0.0f));
    Step(5);
    EXPECT_FLOAT_EQ(figure.parts[1]->transform().position().x, 2.0f)
        << "a kinematic part goes where its figure goes, whatever pushes it";
    EXPECT_FLOAT_EQ(figure.parts[1]->transform().position().y, 0.75f);
}

TEST_F(RagdollTest, APartReleasedThisFrameTakesTheKillingPush) {
    Figure figure = MakeFigure(Vec3(0.0f), {"Legs", "Chest", "Head"});
    Step(3);
    // The figure walked since the last step: the released part starts where it now stands.
    figure.root->transform().SetPosition(Vec3(1.0f, 0.0f, 0.0f));
    for (Rigidbody* part : figure.parts) part->isKinematic = false;
    figure.parts[1]->AddForce(Vec3(0.0f, 0.0f, 3.0f), ForceMode::Impulse);
    EXPECT_FLOAT_EQ(figure.parts[1]->velocity().z, 3.0f) << "the push lands before any step";
    Step();
    const Vec3 chest = figure.parts[1]->transform().position();
    EXPECT_NEAR(chest.x, 1.0f, 1e-4f) << "no jump back to the pose of the last step";
    EXPECT_GT(chest.z, 0.05f);
    EXPECT_NEAR(figure.parts[2]->velocity().z, 0.0f, 1e-4f) << "only the part hit is pushed";
    Step(10);
    EXPECT_LT(figure.parts[2]->transform().position().y, 1.25f) << "released parts fall";
}

TEST_F(RagdollTest, AReleasedPartTakesVelocitiesAndTorquesToo) {
    Figure figure = MakeFigure(Vec3(0.0f), {"Chest"});
    Rigidbody& chest = *figure.parts[0];
    chest.useGravity = false;
    Step();
    chest.isKinematic = false;
    chest.SetVelocity(Vec3(0.0f, 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(chest.velocity().z, 2.0f);
    chest.isKinematic = true;
    chest.AddForce(Vec3(0.0f, 0.0f, 10.0f), ForceMode::Impulse);
    Step();
    EXPECT_FLOAT_EQ(chest.velocity().z, 0.0f) << "kinematic again: pushes are ignored again";
}

TEST_F(RagdollTest, ABlastFindsWhatIsInItsRadiusInTheOrderItCameIntoTheLevel) {
    // Enabled in this order, placed in another: the blast's list follows the first.
    Box("far", Vec3(0.0f, 0.0f, 5.0f));
    Box("near", Vec3(0.0f, 0.0f, 1.0f));
    Box("outside", Vec3(0.0f, 0.0f, 9.0f));
    Box("middle", Vec3(0.0f, 0.0f, 3.0f));
    std::vector<std::string> names;
    for (const Ref<Collider>& c : Physics::OverlapSphere(Vec3(0.0f), 7.0f)) names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"far", "near", "middle"}));
}

TEST_F(RagdollTest, BlastPushFallsOffWithDistanceAndLifts) {
    struct Case {
        float distance;
        float expectedSpeed;  // impulse 10 on 1 kg, × (1 − d / 7)
    };
    const std::vector<Case> cases = {{0.5f, 10.0f * (1.0f - 0.5f / 7.0f)},
                                     {3.5f, 5.0f},
                                     {6.98f, 10.0f * (1.0f - 6.98f / 7.0f)},
                                     {7.5f, 0.0f}};
    for (const Case& c : cases) {
        Rigidbody& ball = Ball("ball", Vec3(c.distance, 0.0f, 0.0f));
        ball.AddExplosionForce(10.0f, Vec3(0.0f), 7.0f, 3.0f, ForceMode::Impulse);
        const Vec3 v = ball.velocity();
        EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-3f) << "at " << c.distance << " m";
        if (c.expectedSpeed > 0.0f) {
            EXPECT_GT(v.y, 0.0f) << "the lowered centre lifts, at " << c.distance << " m";
        }
        world.Destroy(ball.gameObject());
        Step();
    }
}

}  // namespace
}  // namespace engine::test
