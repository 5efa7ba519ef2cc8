// A shattered mesh: "Explode" hides the object and its colliders and lets eight fragments of its
// box fly from its centre, tagged so that bullet marks skip them; a level keeps only the newest
// fragments.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "game/effects/MeshFracture.h"
#include "tests/support/GameTest.h"

namespace effects {
namespace {

// Each test builds vases with Vase, sends them "Explode" as a message, and finds the results with
// Fragments, which searches the world's root objects by tag. The first test follows one vase
// through its hiding, the flight of its pieces and a second message that must add nothing. The
// second breaks many vases to reach the limit shared by the whole level.
class MeshFractureTest : public game::test::GameTest {
protected:
    engine::GameObject& Vase(engine::Vec3 at) {
        engine::GameObject& vase = world.CreateObject("Vase");
        vase.transform().SetPosition(at);
        vase.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f, 0.6f, 0.4f);
        // A colour with three different parts, so the check on a fragment's red shows that it was
        // taken from the vase.
        vase.AddComponent<engine::Renderer>().materials.front().color = engine::Color{0.8f, 0.2f, 0.1f, 1.0f};
        vase.AddComponent<MeshFracture>();
        return vase;
    }
    // Looks at root objects alone, so a fragment parented under another object would not be
    // counted.
    std::vector<engine::GameObject*> Fragments() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* root : world.roots()) {
            if (root->gameObject().CompareTag(MeshFracture::fragmentTag)) out.push_back(&root->gameObject());
        }
        return out;
    }

    engine::World world;
    // Must stay declared after world: members are initialised in declaration order, and this one
    // uses world to add the subsystem.
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
};

TEST_F(MeshFractureTest, ExplodeHidesTheMeshAndFlingsEightFragmentsFromItsCentre) {
    engine::GameObject& vase = Vase(engine::Vec3(0.0f, 1.0f, 0.0f));
    vase.SendMessage("Explode");
    EXPECT_FALSE(vase.GetComponent<engine::Renderer>()->enabled());
    EXPECT_FALSE(vase.GetComponent<engine::BoxCollider>()->enabled());
    const auto fragments = Fragments();
    ASSERT_EQ(fragments.size(), 8u);
    world.RunFrame(0.02f);
    for (engine::GameObject* f : fragments) {
        const engine::Vec3 away = f->transform().position() - engine::Vec3(0.0f, 1.0f, 0.0f);
        // The dot product of velocity and offset from the centre (0, 1, 0) is positive exactly
        // when a piece is moving away from it, whichever direction it took.
        EXPECT_GT(engine::math::Dot(f->GetComponent<engine::Rigidbody>()->velocity(), away), 0.0f) << "flies outwards";
        EXPECT_FLOAT_EQ(f->GetComponent<engine::Renderer>()->materials.front().color.r, 0.8f) << "in the mesh's colour";
    }
    vase.SendMessage("Explode");
    EXPECT_EQ(Fragments().size(), 8u) << "a shattered mesh shatters once";
}

TEST_F(MeshFractureTest, ALevelKeepsOnlyTheNewestFragments) {
    // The vases stand 3 units apart, from x = 0 to x = 33. Twelve times eight is 96 pieces, and
    // with 64 kept, 96 - 64 = 32 must go.
    for (int i = 0; i < 12; ++i) Vase(engine::Vec3(3.0f * static_cast<float>(i), 1.0f, 0.0f)).SendMessage("Explode");
    world.RunFrame(0.02f);
    EXPECT_EQ(Fragments().size(), 64u) << "twelve vases make 96 fragments; the oldest 32 are gone";
}

}  // namespace
}  // namespace effects
