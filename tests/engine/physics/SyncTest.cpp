// What a physics step pushes into Bullet: every change to a collider's transform, fields, flags
// or place in the hierarchy reaches it; colliders that did not change are not re-derived.
#include <functional>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// Checks that changes to colliders reach the simulation, and that colliders left alone cost no
// work. The first test gives each case its own shelf and crate, runs an optional setup and a step,
// confirms that the ray hits at 4.5, then applies the changes and runs one more step before
// casting again. The rays ignore triggers and leave out the hidden layer, so becoming a trigger or
// changing layer shows as a miss. The second test reads the running sync counter before and after
// steps.
constexpr int kHiddenLayer = 3;
const LayerMask kNotHidden{~(1u << kHiddenLayer)};

// A crate 1 m wide, 5 m along +z from its shelf; rays go along +z from the shelf's origin.
struct Shelf {
    // The crate's parent, so moving, scaling or turning it has to carry the crate along.
    GameObject* shelf = nullptr;
    BoxCollider* crate = nullptr;
    Vec3 origin{0.0f};
};

// The expected distance is the crate's new centre less half its depth. With the parent scaled by 2
// along z, the centre goes to 10 and the depth to 2, giving 9. With a size of 3 the front is at 5
// - 1.5 = 3.5.
struct ChangeCase {
    const char* name;
    std::function<void(Shelf&)> setup;   // before the first step (may be empty)
    std::function<void(Shelf&)> change;  // between steps
    float distance;                                    // of the ray's hit; < 0: no hit
    bool onBody;                                       // the hit collider belongs to a body
};

class SyncTest : public PhysicsTest {
protected:
    Shelf MakeShelf(float x) {
        Shelf s;
        s.origin = Vec3(x, 0.0f, 0.0f);
        s.shelf = &Object("shelf", s.origin);
        // Box takes a world position, so the crate's face is 4.5 m from the origin of its own
        // shelf wherever x puts it.
        s.crate = &Box("crate", s.origin + Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f), 0, false, &s.shelf->transform());
        return s;
    }
    // Adds a kinematic body (it stays where it is put) to an object.
    static Rigidbody& StillBody(GameObject& go) {
        Rigidbody& body = go.AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return body;
    }
};

TEST_F(SyncTest, EveryChangeReachesTheSimulationAtTheNextStep) {
    const ChangeCase cases[] = {
        {"moved", {}, [](Shelf& s) { s.crate->transform().SetPosition(s.origin + Vec3(0, 0, 8)); },
         7.5f, false},
        {"its parent moved", {}, [](Shelf& s) { s.shelf->transform().SetPosition(s.origin + Vec3(0, 0, 2)); },
         6.5f, false},
        {"its parent scaled", {}, [](Shelf& s) { s.shelf->transform().SetLocalScale(Vec3(1, 1, 2)); },
         9.0f, false},
        {"its parent turned away", {},
         [](Shelf& s) { s.shelf->transform().SetEulerAngles(Vec3(0, 180, 0)); }, -1.0f, false},
        {"grew", {}, [](Shelf& s) { s.crate->size = Vec3(1, 1, 3); }, 3.5f, false},
        {"centre moved", {}, [](Shelf& s) { s.crate->center = Vec3(0, 0, -2); }, 2.5f, false},
        {"became a trigger", {}, [](Shelf& s) { s.crate->isTrigger = true; }, -1.0f, false},
        {"disabled", {}, [](Shelf& s) { s.crate->SetEnabled(false); }, -1.0f, false},
        {"its object switched off", {}, [](Shelf& s) { s.crate->gameObject().SetActive(false); }, -1.0f,
         false},
        {"moved while disabled", {},
         [](Shelf& s) {
             // The move happens while the collider is off, so enabling it must pick up the new
             // place: 3 - 0.5 = 2.5, not the old 4.5.
             s.crate->SetEnabled(false);
             s.crate->transform().SetPosition(s.origin + Vec3(0, 0, 3));
             s.crate->SetEnabled(true);
         },
         2.5f, false},
        {"moved to a layer the ray leaves out", {},
         [](Shelf& s) { s.crate->gameObject().SetLayer(kHiddenLayer); }, -1.0f, false},
        {"re-parented in place under a body", {},
         [this](Shelf& s) {
             GameObject& cart = Object("cart", s.origin + Vec3(0, 0, 1));
             StillBody(cart);
             // SetParent keeps the world place by default, so the distance stays 4.5. Only the
             // body the hit reports tells that the change arrived.
             s.crate->transform().SetParent(&cart.transform());
         },
         4.5f, true},
        {"re-parented out of a body", [](Shelf& s) { StillBody(*s.shelf); },
         [](Shelf& s) { s.crate->transform().SetParent(nullptr); }, 4.5f, false},
        {"given a body on its parent", {}, [](Shelf& s) { StillBody(*s.shelf); }, 4.5f, true},
        {"moved as its parent's body is switched off",
         [](Shelf& s) { StillBody(*s.shelf); },
         [](Shelf& s) {
             // The crate loses its body and moves before the same step; both must arrive, giving 8
             // - 0.5 = 7.5 and no body.
             s.shelf->GetComponent<Rigidbody>()->SetEnabled(false);
             s.crate->transform().SetPosition(s.origin + Vec3(0, 0, 8));
         },
         7.5f, false},
        {"moved, then re-parented under a body, then moved again",
         [this](Shelf& s) { StillBody(Object("cart", s.origin + Vec3(0, 0, 1))); },
         [this](Shelf& s) {
             s.crate->transform().SetPosition(s.origin + Vec3(0, 0, 7));
             // The syncs make each stage reach the simulation separately. The last move is thus
             // made when the crate already belongs to the wagon's body, and must still arrive: 6 -
             // 0.5 = 5.5.
             physics.SyncTransforms();
             GameObject& cart = Object("wagon", s.origin + Vec3(0, 0, 1));
             StillBody(cart);
             s.crate->transform().SetParent(&cart.transform());
             physics.SyncTransforms();
             s.crate->transform().SetPosition(s.origin + Vec3(0, 0, 6));
         },
         5.5f, true},
        {"re-parented without keeping its place", {},
         [this](Shelf& s) {
             GameObject& rack = Object("rack", s.origin + Vec3(0, 0, 3));
             // Passing false keeps the local position (0, 0, 5), so under the rack at 3 the crate
             // lands at 8 and its face at 7.5.
             s.crate->transform().SetParent(&rack.transform(), false);
         },
         7.5f, false},
    };
    std::vector<Shelf> shelves;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Shelves stand 10 m apart, so no ray meets a neighbour's crate, even after the changes.
        shelves.push_back(MakeShelf(10.0f * static_cast<float>(i)));
        if (cases[i].setup) cases[i].setup(shelves.back());
    }
    Step();
    // Each case must start from the same hit at 4.5. Otherwise a setup that already moved or hid
    // the crate could pass without its change having any effect.
    for (Shelf& s : shelves) {
        const auto hit = Physics::Raycast(s.origin, Vec3(0, 0, 1), 20.0f, kNotHidden, TriggerHits::Ignore);
        ASSERT_TRUE(hit.has_value());
        ASSERT_NEAR(hit->distance, 4.5f, 1e-3f);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) cases[i].change(shelves[i]);
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ChangeCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto hit = Physics::Raycast(shelves[i].origin, Vec3(0, 0, 1), 20.0f, kNotHidden, TriggerHits::Ignore);
        // A negative distance means a miss is expected, so the case ends here, before the hit is
        // read.
        if (c.distance < 0.0f) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_EQ(hit->rigidbody != nullptr, c.onBody);
    }
}

TEST_F(SyncTest, StillCollidersAreNotReDerived) {
    std::vector<Shelf> shelves;
    for (int i = 0; i < 100; ++i) shelves.push_back(MakeShelf(3.0f * static_cast<float>(i)));
    Step();
    // Read after the first step, so the work of taking in the 100 new crates is not counted.
    std::uint64_t before = physics.colliderSyncs();
    Step(3);
    physics.SyncTransforms();
    // Three frames and an explicit sync must add nothing at all.
    EXPECT_EQ(physics.colliderSyncs(), before);
    // One moved, one grew: those two are re-derived, the other 98 are not.
    shelves[7].crate->transform().Translate(Vec3(0, 1, 0));
    shelves[9].crate->size = Vec3(2.0f);
    Step();
    // Exactly 2 catches both a missed change and a needless pass over the others.
    EXPECT_EQ(physics.colliderSyncs() - before, 2u);
    before = physics.colliderSyncs();
    // A change is paid for once: the next step must not derive the same two crates again.
    Step();
    EXPECT_EQ(physics.colliderSyncs(), before);
}

}  // namespace
}  // namespace engine::test
