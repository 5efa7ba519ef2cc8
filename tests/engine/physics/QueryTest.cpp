// Casts and overlaps against a small fixture along +z.
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

// Checks the static Physics queries (rays, lines, sphere and capsule sweeps, overlaps) against a
// row of shapes that the constructor places along +z. The tests turn hits into object names with
// NamesOf and NameOf, so one comparison covers both what was found and in which order. Distances
// follow from the row: each shape is 1 m deep, so its front lies 0.5 m before its centre. Later
// tests change a collider and query again, some with no step in between, to pin down when a change
// becomes visible. The last test builds its own world, because the fixture already adds the
// physics module.
class QueryTest : public PhysicsTest {
protected:
    // Along +z from the origin: a box at 5 (layer 0), a trigger box at 7 (layer 0), a box at 10
    // (layer 3) and a ball body at 15 (layer 0); every box is 1 m wide.
    QueryTest() {
        // Spans along z that the expected values rest on: near 4.5 to 5.5, zone 6.5 to 7.5, far
        // 9.5 to 10.5, ball 14.5 to 15.5. Box and Ball sync the transforms themselves, so a test
        // may cast without a Step first.
        Box("near", Vec3(0.0f, 0.0f, 5.0f));
        Box("zone", Vec3(0.0f, 0.0f, 7.0f), Vec3(1.0f), 0, true);
        Box("far", Vec3(0.0f, 0.0f, 10.0f), Vec3(1.0f), 3);
        // Gravity is off by default in Ball, so the ball is still at 15 in tests that run frames.
        ball = &Ball("ball", Vec3(0.0f, 0.0f, 15.0f));
    }
    // Keeps the order of the hits, so comparing the result also checks that they are sorted.
    static Names NamesOf(const std::vector<RaycastHit>& hits) {
        Names out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
    static Names NamesOf(const std::vector<Ref<Collider>>& colliders) {
        Names out;
        for (const Ref<Collider>& c : colliders) out.push_back(c->gameObject().name());
        return out;
    }
    // Turns a miss into "none", so a missing hit shows up as a failed comparison and is not
    // dereferenced here.
    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name() : std::string("none");
    }

    Rigidbody* ball = nullptr;
};

// Bit n of a mask stands for layer n: 1u << 3 lets only layer 3 through, and ~1u clears bit 0
// alone.
const LayerMask kLayer3{1u << 3};
const LayerMask kAllButLayer0{~1u};

TEST_F(QueryTest, RaycastFindsTheNearestWithPointNormalAndDistance) {
    const auto hit = Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->transform.get(), &hit->collider->transform());
    // The near box has no body, so the hit has a collider and a transform but a null rigidbody.
    EXPECT_EQ(hit->rigidbody, nullptr);
    // Starts at 12, past the back of the far box at 10.5, so the ball is the first thing ahead.
    const auto body = Physics::Raycast(Vec3(0.0f, 0.0f, 12.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->rigidbody.get(), ball);
}

// One ray with its answer in both forms: nearest is for Raycast, all for RaycastAll. A case that
// hits nothing pairs "none" with an empty list.
struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float length;
    LayerMask mask;
    TriggerHits triggers;
    const char* nearest;
    Names all;
};

// Length is measured in metres, whatever the length of the direction. With direction (0, 0, 3), a
// length of 4 stops short of the near face at 4.5; were it multiplied by 3 it would reach 12 and
// hit. A length of 7 reaches near (4.5) and zone (6.5) but not far (9.5). A shape that holds the
// ray's origin is not reported, and a zero direction or a negative length gives no hit.
TEST_F(QueryTest, RaycastsHonourLengthMaskTriggersAndUnnormalisedDirections) {
    const RayCase cases[] = {
        {"everything", Vec3(0.0f), Vec3(0, 0, 1), kInfiniteDistance, kAllLayers, TriggerHits::Include, "near",
         {"near", "zone", "far", "ball"}},
        {"long direction, length along it", Vec3(0.0f), Vec3(0, 0, 3), 4.0f, kAllLayers, TriggerHits::Include, "none",
         {}},
        {"long direction reaching", Vec3(0.0f), Vec3(0, 0, 3), 7.0f, kAllLayers, TriggerHits::Include, "near",
         {"near", "zone"}},
        {"triggers ignored", Vec3(0.0f, 0.0f, 6.0f), Vec3(0, 0, 1), 20.0f, kAllLayers, TriggerHits::Ignore, "far",
         {"far", "ball"}},
        {"layer 3 only", Vec3(0.0f), Vec3(0, 0, 1), kInfiniteDistance, kLayer3, TriggerHits::Include, "far", {"far"}},
        {"not layer 0", Vec3(0.0f), Vec3(0, 0, 1), kInfiniteDistance, kAllButLayer0, TriggerHits::Include, "far",
         {"far"}},
        {"from inside a box", Vec3(0.0f, 0.0f, 5.0f), Vec3(0, 0, 1), kInfiniteDistance, kAllLayers,
         TriggerHits::Include, "zone", {"zone", "far", "ball"}},
        {"from inside the ball, backwards", Vec3(0.0f, 0.0f, 15.0f), Vec3(0, 0, -2), kInfiniteDistance, kAllLayers,
         TriggerHits::Include, "far", {"far", "zone", "near"}},
        {"zero direction", Vec3(0.0f), Vec3(0.0f), 100.0f, kAllLayers, TriggerHits::Include, "none", {}},
        {"negative length", Vec3(0.0f), Vec3(0, 0, 1), -1.0f, kAllLayers, TriggerHits::Include, "none", {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOf(Physics::Raycast(c.origin, c.direction, c.length, c.mask, c.triggers)), c.nearest);
        const std::vector<RaycastHit> all = Physics::RaycastAll(c.origin, c.direction, c.length, c.mask, c.triggers);
        EXPECT_EQ(NamesOf(all), c.all);
        // Starts at 1 to compare neighbours; with an empty list or a single hit the loop does not
        // run. Equal distances are allowed.
        for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
    }
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
    // The segment ends at z = 4, half a metre before the near face. The next one ends at 6 and
    // crosses it.
    EXPECT_EQ(NameOf(Physics::Linecast(Vec3(0.0f), Vec3(0.0f, 0.0f, 4.0f))), "none");
    const auto hit = Physics::Linecast(Vec3(0.0f), Vec3(0.0f, 0.0f, 6.0f));
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // From 6 to 12 the segment crosses the zone at 6.5 first; leaving triggers out makes far, at
    // 9.5, the answer.
    EXPECT_EQ(NameOf(Physics::Linecast(Vec3(0.0f, 0.0f, 6.0f), Vec3(0.0f, 0.0f, 12.0f), kAllLayers,
                                       TriggerHits::Ignore)),
              "far");
}

TEST_F(QueryTest, SphereCastsSweepTheirWidth) {
    const auto face = Physics::SphereCast(Vec3(0.0f), 0.5f, Vec3(0, 0, 2));
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(NameOf(face), "near");
    // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4.0, while the point lies
    // on the box face at 4.5. The direction's length of 2 does not scale it.
    EXPECT_NEAR(face->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(face->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(face->normal.z, -1.0f, 1e-3f);
    // At height 0.9 a ray passes over every box; a sphere of radius 0.5 meets the top edge of
    // the near box, rounded by the 4 cm margin boxes keep: centre 0.54 from the edge line.
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0.0f, 0.9f, 0.0f), Vec3(0, 0, 1))), "none");
    const auto edge = Physics::SphereCast(Vec3(0.0f, 0.9f, 0.0f), 0.5f, Vec3(0, 0, 1));
    EXPECT_EQ(NameOf(edge), "near");
    // The rounded edge is centred 4 cm inside the box, at y = 0.46 and z = 4.54. The sphere's
    // centre is 0.9 - 0.46 = 0.44 above that line, so at contact it is sqrt(0.54² - 0.44²), about
    // 0.313, before it: a distance of about 4.227.
    EXPECT_NEAR(edge->distance, 4.54f - std::sqrt(0.54f * 0.54f - 0.44f * 0.44f), 1e-3f);
    // The ball is met as well: the two radii add up to 1.0, more than the height difference of
    // 0.9.
    EXPECT_EQ(NamesOf(Physics::SphereCastAll(Vec3(0.0f, 0.9f, 0.0f), 0.5f, Vec3(0, 0, 1))),
              (Names{"near", "zone", "far", "ball"}));
    // The ball would be touched only after about 14.56 m, so the length of 12 drops it, and the
    // trigger filter drops the zone.
    EXPECT_EQ(NamesOf(Physics::SphereCastAll(Vec3(0.0f, 0.9f, 0.0f), 0.5f, Vec3(0, 0, 1), 12.0f, kAllLayers,
                                             TriggerHits::Ignore)),
              (Names{"near", "far"}));
    // Starting inside a box, the sweep does not report it.
    EXPECT_EQ(NameOf(Physics::SphereCast(Vec3(0.0f, 0.0f, 5.0f), 0.2f, Vec3(0, 0, 1), 20.0f, kAllLayers,
                                         TriggerHits::Ignore)),
              "far");
}

TEST_F(QueryTest, CapsuleCastAndCheckCapsule) {
    // An upright capsule whose lower sphere clears the boxes' tops (y = 0.5) misses them.
    EXPECT_EQ(NameOf(Physics::CapsuleCast(Vec3(0.0f, 1.1f, 0.0f), Vec3(0.0f, 2.0f, 0.0f), 0.5f, Vec3(0, 0, 1))),
              "none");
    // The lower sphere's centre, at y = 0.3, is level with the box's front face, so the capsule
    // touches it after 4.5 - 0.5 = 4.0.
    const auto hit = Physics::CapsuleCast(Vec3(0.0f, 0.3f, 0.0f), Vec3(0.0f, 2.0f, 0.0f), 0.5f, Vec3(0, 0, 1));
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    // The capsule's bottom is at 0.8 - 0.5 = 0.3, below the box tops, so it would meet near too;
    // the mask leaves only far.
    EXPECT_EQ(NamesOf(Physics::CapsuleCastAll(Vec3(0.0f, 0.8f, 0.0f), Vec3(0.0f, 2.0f, 0.0f), 0.5f, Vec3(0, 0, 1),
                                              20.0f, kLayer3)),
              Names{"far"});
    // Both end points lie 1.5 m outside the box, whose half width is 0.5. Only the stretch between
    // them touches it, so testing the two end spheres alone would miss.
    EXPECT_TRUE(Physics::CheckCapsule(Vec3(-2.0f, 0.0f, 5.0f), Vec3(2.0f, 0.0f, 5.0f), 0.1f));
    EXPECT_FALSE(Physics::CheckCapsule(Vec3(-2.0f, 0.0f, 5.0f), Vec3(2.0f, 0.0f, 5.0f), 0.1f, kLayer3));
    EXPECT_FALSE(Physics::CheckCapsule(Vec3(-2.0f, 0.0f, 2.0f), Vec3(2.0f, 0.0f, 2.0f), 0.5f));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0.0f, 0.0f, 7.0f), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0.0f, 0.0f, 7.0f), 0.1f, kAllLayers, TriggerHits::Ignore));
}

// A character's ground and wall casts start inside its own capsule. With its layer left out of
// the mask, Bullet never tests shape against shape with it; with the layer in, it does (and a
// cast still does not report the capsule it starts in, while an overlap does).
TEST_F(QueryTest, CastsFromInsideABodyOnAMaskedOutLayerNeverTestIt) {
    constexpr int kPlayerLayer = 11;
    // Stands at z = -10, away from the fixture's row, so the player is the only collider these
    // short queries can come near. The exact test counts below depend on that.
    GameObject& player = Object("player", Vec3(0.0f, 0.0f, -10.0f), kPlayerLayer);
    CapsuleCollider& capsule = player.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 2.0f;
    player.AddComponent<Rigidbody>().useGravity = false;
    physics.SyncTransforms();
    // With radius 0.4 the cast capsule spans y -0.7 to 0.7, inside the player's own -1 to 1, and
    // is still inside after moving 0.2 down.
    const Vec3 feet(0.0f, -0.3f, -10.0f);
    const Vec3 head(0.0f, 0.3f, -10.0f);
    const Vec3 down(0, -1, 0);
    // Wraps a single result in a list, so each case can return the same type.
    auto nearest = [](const std::optional<RaycastHit>& hit) { return Names{NameOf(hit)}; };
    struct QueryCase {
        const char* name;
        std::function<Names(LayerMask)> run;
        Names withoutPlayerLayer;
        Names withPlayerLayer;
    };
    const QueryCase cases[] = {
        {"ground capsule cast",
         [&](LayerMask m) { return nearest(Physics::CapsuleCast(feet, head, 0.4f, down, 0.2f, m)); }, {"none"},
         {"none"}},
        {"wall capsule cast",
         [&](LayerMask m) { return NamesOf(Physics::CapsuleCastAll(feet, head, 0.4f, Vec3(0, 0, 1), 0.2f, m)); },
         {}, {}},
        {"ground ray", [&](LayerMask m) { return nearest(Physics::Raycast(feet, down, 2.6f, m)); }, {"none"}, {"none"}},
        {"sphere cast", [&](LayerMask m) { return nearest(Physics::SphereCast(feet, 0.3f, down, 0.2f, m)); }, {"none"},
         {"none"}},
        {"head room", [&](LayerMask m) { return Names{Physics::CheckCapsule(feet, head, 0.3f, m) ? "hit" : "none"}; },
         {"none"}, {"hit"}},
        {"overlap", [&](LayerMask m) { return NamesOf(Physics::OverlapSphere(feet, 0.3f, m)); }, {}, {"player"}},
    };
    const LayerMask notPlayer{~(1u << kPlayerLayer)};
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter keeps running, so each query is judged by the difference around it. A
        // masked-out player must cost 0 shape tests and an admitted one exactly 1, even where both
        // give the same result.
        std::uint64_t before = physics.queryShapeTests();
        EXPECT_EQ(c.run(notPlayer), c.withoutPlayerLayer);
        EXPECT_EQ(physics.queryShapeTests() - before, 0u);
        before = physics.queryShapeTests();
        EXPECT_EQ(c.run(kAllLayers), c.withPlayerLayer);
        EXPECT_EQ(physics.queryShapeTests() - before, 1u);
    }
}

TEST_F(QueryTest, OverlapSphereListsTouchingColliders) {
    // The sphere spans 5.4 to 6.6, reaching 0.1 into near (ends at 5.5) and into zone (starts at
    // 6.5). With radius 0.4 it spans 5.6 to 6.4 and fits in the gap.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 6.0f), 0.6f)), (Names{"near", "zone"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 6.0f), 0.6f, kAllLayers, TriggerHits::Ignore)),
              Names{"near"});
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 6.0f), 0.4f)), Names{});
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 6.0f), 0.6f, kLayer3)), Names{});
    // A sphere inside a box overlaps it, as does a box inside a sphere.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 10.0f), 0.1f)), Names{"far"});
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vec3(0.0f, 0.0f, 10.0f), 1.5f)), Names{"far"});
}

TEST_F(QueryTest, DisabledOrDestroyedCollidersAreNotFound) {
    Collider& near = *world.Find("near")->GetComponent<BoxCollider>();
    near.SetEnabled(false);
    // No Step or SyncTransforms comes before this cast: SetEnabled takes effect at once, in both
    // directions.
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1))), "zone");
    near.SetEnabled(true);
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1))), "near");
    world.Destroy(near.gameObject());
    // Destruction is carried out by the frame, so one must run before the cast. The reference near
    // must not be used after it.
    Step();
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1))), "zone");
}

TEST_F(QueryTest, LayerChangesAreSeenAtOnce) {
    world.Find("near")->SetLayer(3);
    // Casts straight after SetLayer, with no step or sync between. Far was on layer 3 from the
    // start, so both are found.
    EXPECT_EQ(NamesOf(Physics::RaycastAll(Vec3(0.0f), Vec3(0, 0, 1), 20.0f, kLayer3)), (Names{"near", "far"}));
}

TEST_F(QueryTest, CapsuleSizeChangesAtRunTime) {
    GameObject& player = Object("player", Vec3(20.0f, 0.0f, 0.0f));
    CapsuleCollider& capsule = player.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 2.0f;
    physics.SyncTransforms();
    const Vec3 down(0, -1, 0);
    // The top is half the height above the centre, 2.0 / 2 = 1.0. The object stands at x = 20 to
    // keep the row out of the rays.
    EXPECT_NEAR(Physics::Raycast(Vec3(20.0f, 5.0f, 0.0f), down)->point.y, 1.0f, 1e-3f);
    capsule.height = 1.2f;
    Step();
    EXPECT_NEAR(Physics::Raycast(Vec3(20.0f, 5.0f, 0.0f), down)->point.y, 0.6f, 1e-3f);
    capsule.radius = 0.3f;
    capsule.center = Vec3(0.0f, 0.5f, 0.0f);
    // An explicit sync carries field changes over just as the Step above did. The top is now 0.5 +
    // 1.2 / 2 = 1.1, and the sideways ray meets the side at 20 + 0.3.
    physics.SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(Vec3(20.0f, 5.0f, 0.0f), down)->point.y, 1.1f, 1e-3f);
    EXPECT_NEAR(Physics::Raycast(Vec3(25.0f, 0.5f, 0.0f), Vec3(-1, 0, 0))->point.x, 20.3f, 1e-3f);
}

TEST_F(QueryTest, ScaledObjectsScaleTheirShapes) {
    GameObject& crate = Object("crate", Vec3(0.0f, 0.0f, -5.0f));
    // The box becomes 4 m deep, so its face towards the origin is at -5 + 2 = -3.
    crate.transform().SetLocalScale(Vec3(1.0f, 1.0f, 4.0f));
    crate.AddComponent<BoxCollider>();
    physics.SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, -1))->distance, 3.0f, 1e-3f);
}

TEST_F(QueryTest, MeshColliderIsHitOnItsTriangles) {
    GameObject& ground = Object("ground", Vec3(0.0f, -3.0f, 0.0f));
    MeshCollider& mesh = ground.AddComponent<MeshCollider>();
    mesh.vertices = {Vec3(-10, 0, -10), Vec3(10, 0, -10), Vec3(10, 0, 10), Vec3(-10, 0, 10)};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    physics.SyncTransforms();
    // With x equal to z, the ray comes down on the diagonal that both triangles share, so the seam
    // must not let it through.
    const auto hit = Physics::Raycast(Vec3(1.0f, 0.0f, 1.0f), Vec3(0, -1, 0));
    EXPECT_EQ(NameOf(hit), "ground");
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    // Only the size of the normal's y is checked; which way it points is left open.
    EXPECT_NEAR(std::abs(hit->normal.y), 1.0f, 1e-3f);
}

TEST(PhysicsModule, AddedLaterTakesTheCollidersAlreadyLive) {
    World world;
    GameObject& wall = world.CreateObject("wall");
    wall.transform().SetPosition(Vec3(0.0f, 0.0f, 3.0f));
    wall.AddComponent<BoxCollider>();
    GameObject& hidden = world.CreateObject("hidden");
    hidden.AddComponent<SphereCollider>();
    hidden.SetActive(false);
    // Without a physics module in the world, a query answers with no hit.
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1)).has_value());
    PhysicsWorld& physics = world.AddSubsystem<PhysicsWorld>(world);
    // Only the wall counts. The hidden sphere's object was switched off before the module was
    // added, so it is not taken in.
    EXPECT_EQ(physics.colliderCount(), 1u);
    const auto hit = Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
