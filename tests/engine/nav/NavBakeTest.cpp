// The bake: what the colliders give, the cache, island pruning and the settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavFixture.h"

namespace engine::test {
namespace {

// Bakes small levels built from colliders and checks the resulting mesh through what callers see:
// the bake report, sampled positions, agents and paths. The fixture tests share one world and
// module, while the table-driven ones build a fresh world for each row so that no row's colliders
// reach the next bake. For path clearance, box colliders are turned into floor-plane outlines, and
// each path is sampled against them by point-to-outline distance. The closing tests need no level:
// they feed JSON and files to the settings and check what is accepted, merged or refused.
float Flat(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

// Scene loads trigger the bake here, so the test reads `lastBake()` after each load instead of
// calling `Bake` itself. The report is copied into `first` because later loads change what
// `lastBake()` gives.
TEST_F(NavTest, SecondLoadOfTheSameSceneReusesTheBake) {
    world.scenes().Register({"Room", {}, [](World& w) {
                                 WalledRoom(w);
                                 LevelKit{w}.Agent({-5.0f, 0.0f, -5.0f});
                             }});
    world.scenes().Register({"Yard", {}, [](World& w) { LevelKit{w}.Floor(-3, -3, 3, 3); }});

    ASSERT_TRUE(world.LoadSceneNow("Room"));
    const NavBakeReport first = nav.lastBake();
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(first.hasMesh);
    EXPECT_GT(first.polygons, 0);

    // Loading another scene in between makes the third load prove something: the room has to come
    // back from the cache, not merely still be the current mesh.
    ASSERT_TRUE(world.LoadSceneNow("Yard"));
    EXPECT_FALSE(nav.lastBake().fromCache);
    EXPECT_NE(nav.lastBake().hash, first.hash);

    ASSERT_TRUE(world.LoadSceneNow("Room"));
    EXPECT_TRUE(nav.lastBake().fromCache);
    EXPECT_EQ(nav.lastBake().hash, first.hash);
    EXPECT_EQ(nav.lastBake().polygons, first.polygons);
    // Three loads but two distinct inputs, so two entries: the reused room added none.
    EXPECT_EQ(nav.cacheSize(), 2u);
    // The reused mesh works: the agent of the new load stands on it and finds paths.
    NavMeshAgent* agent = world.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Start and goal lie on opposite sides of the wall at z = 0, so the reused mesh has to support
    // a route round it, not just a position.
    EXPECT_TRUE(agent->SetDestination({5.0f, 0.0f, 5.0f}));

    // Any change of the inputs bakes anew: geometry moved, or other settings.
    world.Find("Wall")->transform().SetPosition({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(nav.Bake(world).fromCache);
    // The wall stays where it was moved to, so compared with the bake just made only the agent
    // radius differs. The miss that follows is therefore due to the settings alone.
    NavSettings wider = nav.settings();
    wider.agentRadius = 0.8f;
    nav.SetSettings(wider);
    EXPECT_FALSE(nav.Bake(world).fromCache);
    nav.ClearCache();
    EXPECT_EQ(nav.cacheSize(), 0u);
}

// The main floor ends at x = 10 and the patch starts at x = 20. The one seed stands on the main
// floor, so the patch is the part that must go.
TEST_F(NavTest, IslandsNoSeedReachesArePruned) {
    kit.Floor(-10, -10, 10, 10);  // the main floor
    kit.Floor(20, -3, 26, 3);     // a separate patch 10 m away, nothing leads there
    kit.Seed({0.0f, 0.0f, 0.0f});

    const NavBakeReport& report = nav.Bake(world);
    ASSERT_TRUE(report.hasMesh);
    EXPECT_GT(report.prunedPolygons, 0);
    EXPECT_LT(report.prunedPolygons, report.polygons);
    EXPECT_TRUE(nav.SamplePosition({5.0f, 0.0f, 5.0f}, 0.5f).has_value());
    // The probe is the centre of the patch, 3 m from each of its edges, so a miss means that the
    // patch is gone and not that the point fell in the margin kept along an edge.
    EXPECT_FALSE(nav.SamplePosition({23.0f, 0.0f, 0.0f}, 0.5f).has_value());
    // This agent is created after the bake, so it could not act as a seed for it and finds no mesh
    // under its feet.
    NavMeshAgent& stranded = kit.Agent({23.0f, 0.0f, 0.0f});
    EXPECT_FALSE(stranded.isOnNavMesh());

    // An agent standing on the patch when the bake runs is a seed too: its patch stays.
    world.Destroy(stranded.gameObject());
    Frames(1);
    NavMeshAgent& settler = kit.Agent({23.0f, 0.0f, 0.0f});
    // The seed still holds the main floor and the settler now holds the patch, so both islands are
    // reached and the pruned count drops to zero.
    EXPECT_EQ(nav.Bake(world).prunedPolygons, 0);
    EXPECT_TRUE(settler.isOnNavMesh());
}

// Same two floors as in the pruning test, but with no seed or agent. Having no seeds means keeping
// everything, not treating every island as unreached.
TEST_F(NavTest, WithoutSeedsNothingIsPruned) {
    kit.Floor(-10, -10, 10, 10);
    kit.Floor(20, -3, 26, 3);
    EXPECT_EQ(nav.Bake(world).prunedPolygons, 0);
    EXPECT_TRUE(nav.SamplePosition({23.0f, 0.0f, 0.0f}, 0.5f).has_value());
}

TEST_F(NavTest, WhatTheCollidersGive) {
    // `build` fills an empty world, then the test asks whether mesh exists within 1 m of `probe`;
    // `walkable` is the expected answer.
    struct Case {
        const char* what;
        std::function<void(LevelKit&)> build;
        Vec3 probe;
        bool walkable;
    };
    const std::vector<Case> cases = {
        {"a floor wound upwards", [](LevelKit& k) { k.Floor(-5, -5, 5, 5); }, {0, 0, 0}, true},
        {"a floor wound downwards (two-sided)",
         [](LevelKit& k) { k.Floor(-5, -5, 5, 5, 0, true); },
         {0, 0, 0},
         true},
        {"a floor not marked walkable",
         [](LevelKit& k) { k.Floor(-5, -5, 5, 5).GetComponent<MeshCollider>()->walkable = false; },
         {0, 0, 0},
         false},
        {"a trigger floor",
         [](LevelKit& k) { k.Floor(-5, -5, 5, 5).GetComponent<MeshCollider>()->isTrigger = true; },
         {0, 0, 0},
         false},
        {"a disabled floor",
         [](LevelKit& k) { k.Floor(-5, -5, 5, 5).GetComponent<MeshCollider>()->SetEnabled(false); },
         {0, 0, 0},
         false},
        {"the top of a static box",
         [](LevelKit& k) {
             // Centred at y = -0.5 with height 1, the box has its top at y = 0, level with the
             // probe.
             k.Block({0, -0.5f, 0}, {10, 1, 10});
         },
         {0, 0, 0},
         true},
        {"a box under a rigid body",
         [](LevelKit& k) {
             // Even a kinematic body, which forces do not move, takes its collider out of the
             // bake.
             k.Block({0, -0.5f, 0}, {10, 1, 10}).AddComponent<Rigidbody>().isKinematic = true;
         },
         {0, 0, 0},
         false},
        {"a slope of 30 degrees",
         [](LevelKit& k) {
             // The box turns about its own centre, so the top above the origin rises a little:
             // -0.5 + 0.5 / cos 30° is about 0.08, well within the 1 m search.
             GameObject& go = k.Block({0, -0.5f, 0}, {10, 1, 10});
             go.transform().SetEulerAngles({30, 0, 0});
         },
         {0, 0, 0},
         true},
        {"a slope of 60 degrees",
         [](LevelKit& k) {
             // Here the top above the origin is at -0.2 + 0.2 / cos 60° = 0.2, still within the
             // search. The miss therefore comes from the steepness, not from the surface being out
             // of reach.
             GameObject& go = k.Block({0, -0.2f, 0}, {10, 0.4f, 10});
             go.transform().SetEulerAngles({60, 0, 0});
         },
         {0, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Navigation& n = w.AddSubsystem<Navigation>();
        LevelKit k{w};
        // The level must be complete before the bake, which works from the colliders present when
        // it runs.
        c.build(k);
        n.Bake(w);
        EXPECT_EQ(n.SamplePosition(c.probe, 1.0f).has_value(), c.walkable);
    }
}

TEST_F(NavTest, AgentsStandOnTheSurfaceAtItsHeight) {
    // Heights that are whole multiples of the cell height and one that is not.
    for (float y : {0.0f, 1.3f, 2.0f, 0.77f}) {
        SCOPED_TRACE(y);
        World w;
        Navigation& n = w.AddSubsystem<Navigation>();
        LevelKit k{w};
        k.Floor(-5, -5, 5, 5, y);
        // The agent starts 0.3 m above the floor, so ending at the right height shows that it was
        // moved onto the surface and not just left where it was.
        NavMeshAgent& agent = k.Agent({1.0f, y + 0.3f, 1.0f});
        agent.baseOffset = 0.25f;
        n.Bake(w);
        ASSERT_TRUE(agent.isOnNavMesh());
        // Tells whether y falls on a cell boundary, with a small tolerance for float division.
        // With a cell height of 0.1, for example, 1.3 gives 13 and counts as whole, while 0.77
        // gives 7.7, which is 0.3 from the nearest integer and does not.
        const bool whole =
            std::abs(y / n.settings().cellHeight - std::round(y / n.settings().cellHeight)) < 1e-3f;
        // On a cell boundary the height must be exact to 1 mm; between boundaries it may be off by
        // up to half a cell. The 0.25 is the agent's base offset, which lifts the object above the
        // surface.
        EXPECT_NEAR(agent.transform().position().y, y + 0.25f,
                    whole ? 1e-3f : 0.5f * n.settings().cellHeight);
        EXPECT_NEAR(agent.transform().position().x, 1.0f, 1e-4f);
    }
}

// The floor-plane outline (x, z) of a box collider's object.
std::vector<Vec2> Outline(const GameObject& box) {
    const Vec3 h = box.GetComponent<BoxCollider>()->size * 0.5f;
    // Corners are listed counter-clockwise in the (x, z) plane. `PointToOutline` depends on that
    // order for its inside test, and turning the box about y keeps it.
    std::vector<Vec2> corners;
    for (Vec3 c :
         {Vec3(-h.x, 0, -h.z), Vec3(h.x, 0, -h.z), Vec3(h.x, 0, h.z), Vec3(-h.x, 0, h.z)}) {
        const Vec3 p = box.transform().TransformPoint(c);
        // The world z goes into the `y` of the Vec2; the helpers below read it that way.
        corners.emplace_back(p.x, p.z);
    }
    return corners;
}

// The distance in the floor plane from a point to a convex outline (0 inside).
float PointToOutline(Vec2 p, const std::vector<Vec2>& outline) {
    bool inside = true;
    float best = 1e9f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 d = b - a;
        // The cross product of the edge and the vector to the point is negative when the point
        // lies to the right of the edge. In a counter-clockwise convex outline, one such edge is
        // enough to put the point outside.
        if (d.x * (p.y - a.y) - d.y * (p.x - a.x) < 0.0f) inside = false;
        // Clamping keeps the nearest point on the edge itself and not on its extension. For a =
        // (0, 0), b = (2, 0) and p = (3, 1), the raw value 6 / 4 = 1.5 becomes 1, so the distance
        // is measured to b. An edge of zero length would divide by zero, so corners must differ.
        const float t = glm::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + t * d)));
    }
    return inside ? 0.0f : best;
}

// The least distance in the floor plane between a path and the outlines, sampled every 2 mm.
float Clearance(const NavPath& path, const std::vector<std::vector<Vec2>>& outlines) {
    // A path with fewer than two corners leaves this huge value in place, which the caller's upper
    // bound on the clearance then rejects.
    float best = 1e9f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec2 a(path.corners[i - 1].x, path.corners[i - 1].z);
        const Vec2 b(path.corners[i].x, path.corners[i].z);
        // At least one step, so that repeated corners or very short segments do not divide by zero
        // below. A 1 m segment gets about 500 steps.
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / 0.002f));
        for (int s = 0; s <= steps; ++s) {
            const Vec2 p = glm::mix(a, b, static_cast<float>(s) / static_cast<float>(steps));
            for (const auto& outline : outlines) best = std::min(best, PointToOutline(p, outline));
        }
    }
    return best;
}

TEST_F(NavTest, PathsKeepTheAgentRadiusFromWallsAndPassGapsJustWiderThanTheAgent) {
    // A wall across the room with one gap 0.5 m wider than an agent (two radii), and a pillar
    // (square or turned) in front of the gap: the path from behind the pillar goes round it and
    // through the gap. Shifting the layout moves it against the bake's voxel grid; other radii
    // bake with other cells.
    NavSettings shipped;
    ASSERT_EQ(
        NavSettings::LoadFile(std::filesystem::path(GAME_CONTENT_DIR) / "navigation.json", shipped),
        std::nullopt);
    // Starts from the shipped values and replaces only the radius, so any difference between these
    // rows comes from the radius.
    auto withRadius = [&](float radius) {
        NavSettings s = shipped;
        s.agentRadius = radius;
        return s;
    };
    struct Case {
        const char* settings;
        NavSettings values;
    };
    const Case cases[] = {{"the defaults", NavSettings{}},
                          {"the shipped file", shipped},
                          {"radius 0.4", withRadius(0.4f)},
                          {"radius 0.3", withRadius(0.3f)}};
    for (const Case& c : cases) {
        for (float turn : {0.0f, 30.0f, 45.0f}) {
            for (float shift : {0.0f, 0.04f, 0.09f, 0.13f, 0.17f, 0.22f}) {
                SCOPED_TRACE(testing::Message()
                             << c.settings << ", pillar turned " << turn << ", shifted " << shift);
                const float radius = c.values.agentRadius;
                // The gap scales with the agent: a radius of 0.4 gives 1.3 m and 0.3 gives 1.1 m,
                // always leaving 0.5 m to spare.
                const float gap = 2.0f * radius + 0.5f;
                World w;
                Navigation& n = w.AddSubsystem<Navigation>(c.values);
                LevelKit k{w};
                k.Floor(-10, -10, 10, 10);
                const float left = shift - 0.5f * gap, right = shift + 0.5f * gap;
                std::vector<std::vector<Vec2>> outlines;
                // Each wall piece runs from the floor's edge to the gap, its centre being the
                // midpoint of the two. With radius 0.4 and no shift, `left` is -0.65, so the box
                // is 9.35 m wide and centred at x = -5.325.
                outlines.push_back(Outline(
                    k.Block({0.5f * (left - 10.0f), 1.0f, 0.0f}, {left + 10.0f, 2.0f, 0.4f})));
                outlines.push_back(Outline(
                    k.Block({0.5f * (right + 10.0f), 1.0f, 0.0f}, {10.0f - right, 2.0f, 0.4f})));
                GameObject& pillar = k.Block({shift, 1.0f, -3.5f}, {2.0f, 2.0f, 1.0f}, "Pillar");
                // Turn the pillar before taking its outline, since the corners are computed from
                // the transform as it is at that moment.
                pillar.transform().SetEulerAngles({0.0f, turn, 0.0f});
                outlines.push_back(Outline(pillar));
                n.Bake(w);
                // Both ends share the x of the pillar and the gap, so the straight line between
                // them is blocked and the path has to bend round the pillar.
                const Vec3 from(shift, 0.0f, -8.0f), to(shift, 0.0f, 6.0f);
                const NavPath path = n.CalculatePath(from, to);
                ASSERT_EQ(path.status, NavPathStatus::Complete);
                // Compared in the floor plane only, so a small height difference of the mesh does
                // not count.
                EXPECT_LT(Flat(path.corners.back(), to), 1e-3f);
                EXPECT_LT(path.length(), 20.0f);  // through the gap, not round the wall's ends
                const float clearance = Clearance(path, outlines);
                // The radius must be kept from the walls and the pillar alike, with 1 cm of
                // tolerance.
                EXPECT_GE(clearance, radius - 0.01f);
                // Anyone crossing the gap is at most half its width from the nearer side, for
                // example 0.65 m for radius 0.4. A larger clearance would mean that the path never
                // went through.
                EXPECT_LE(clearance, 0.5f * gap + 1e-3f);  // the gap is walked through
            }
        }
    }
}

TEST_F(NavTest, ABakeWithNothingWalkableHasNoMesh) {
    kit.Block({0, 1, 0}, {0.3f, 2, 0.3f});  // a post: too small to stand on
    NavMeshAgent& agent = kit.Agent({0, 0, 0});
    const NavBakeReport& report = nav.Bake(world);
    EXPECT_FALSE(report.hasMesh);
    // Having nothing to walk on is a valid result, told apart from a failed bake by the empty
    // error.
    EXPECT_TRUE(report.error.empty());
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    Frames(3);  // stepping without a mesh is harmless
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(NavTest, BadTriangleIndicesAreLeftOutWithAWarning) {
    GameObject& floor = kit.Floor(-5, -5, 5, 5);
    // The floor has four vertices, so index 9 is out of range. A whole triangle is appended, which
    // keeps the list a multiple of three and leaves the two good triangles intact to produce the
    // mesh.
    floor.GetComponent<MeshCollider>()->triangles.insert(
        floor.GetComponent<MeshCollider>()->triangles.end(), {0, 1, 9});
    EXPECT_TRUE(nav.Bake(world).hasMesh);
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
}

TEST(NavSettingsTest, ReadsNavigationJson) {
    NavSettings s;
    EXPECT_EQ(NavSettings::Parse(nlohmann::json::parse(R"({"agentRadius": 0.3, "maxAgents": 40,
        "destinationExtents": [1, 2, 3]})"),
                                 s),
              std::nullopt);
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_EQ(s.maxAgents, 40);
    EXPECT_EQ(s.destinationExtents, Vec3(1, 2, 3));
    // A key that the JSON leaves out keeps the value it had.
    EXPECT_FLOAT_EQ(s.agentHeight, NavSettings{}.agentHeight);

    // Each text has one fault: a wrong top-level type, misspelt or unknown keys, values out of
    // range, a fractional count, too few components, wrong value types, an unknown avoidance name
    // or an empty type name.
    for (const char* bad :
         {R"([1])", R"({"agentRadus": 1})", R"({"agentRadius": 0})", R"({"agentMaxSlope": 91})",
          R"({"maxAgents": 2.5})", R"({"placementExtents": [1, 2]})", R"({"cellSize": "0.1"})",
          R"({"agentTypes": []})", R"({"agentTypes": {"Zombie": "low"}})",
          R"({"agentTypes": {"Zombie": {"avoidance": "fast"}}})",
          R"({"agentTypes": {"Zombie": {"avoidance": 1}}})",
          R"({"agentTypes": {"Zombie": {"avoid": "low"}}})", R"({"agentTypes": {"": {}}})"}) {
        SCOPED_TRACE(bad);
        // Copied from settings that already differ from the defaults, so a parser that reset them
        // or applied half the input before failing would be noticed.
        NavSettings kept = s;
        EXPECT_TRUE(NavSettings::Parse(nlohmann::json::parse(bad), kept).has_value());
        EXPECT_EQ(kept, s);  // unchanged on error
    }
}

TEST(NavSettingsTest, BakeCellsDivideTheAgentRadiusIntoWholeCells) {
    struct Case {
        float cellSize, radius, expected;
    };
    // The expected cell is the radius divided by a cell count rounded up, so it never exceeds the
    // requested size. For 0.2 and 0.5, 2.5 cells become 3. For 0.25 and 0.3, 1.2 become 2, giving
    // 0.15, where rounding to nearest would give one cell of 0.3.
    for (const Case& c :
         {Case{0.25f, 0.5f, 0.25f}, Case{0.2f, 0.5f, 0.5f / 3.0f}, Case{0.1f, 0.5f, 0.1f},
          Case{0.25f, 0.4f, 0.2f}, Case{0.25f, 0.3f, 0.15f}, Case{1.0f, 0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.cellSize << " for radius " << c.radius);
        NavSettings s;
        s.cellSize = c.cellSize;
        s.agentRadius = c.radius;
        EXPECT_FLOAT_EQ(s.bakeCellSize(), c.expected);
    }
}

TEST(NavSettingsTest, AgentTypesNameTheirAvoidance) {
    NavSettings s;
    EXPECT_EQ(s.agentTypes.at("Default").avoidance, NavAvoidance::Full);
    ASSERT_EQ(NavSettings::Parse(nlohmann::json::parse(R"({"agentTypes": {
        "Zombie": {"avoidance": "low"}, "Ghost": {"avoidance": "none"}, "Ally": {}}})"),
                                 s),
              std::nullopt);
    EXPECT_EQ(s.agentTypes.at("Zombie").avoidance, NavAvoidance::Low);
    EXPECT_EQ(s.agentTypes.at("Ghost").avoidance, NavAvoidance::None);
    EXPECT_EQ(s.agentTypes.at("Ally").avoidance, NavAvoidance::Full);     // the preset's default
    EXPECT_EQ(s.agentTypes.at("Default").avoidance, NavAvoidance::Full);  // kept
    // The default type itself may be changed.
    ASSERT_EQ(
        NavSettings::Parse(
            nlohmann::json::parse(R"({"agentTypes": {"Default": {"avoidance": "medium"}}})"), s),
        std::nullopt);
    EXPECT_EQ(s.agentTypes.at("Default").avoidance, NavAvoidance::Medium);
    // Default, Zombie, Ghost and Ally: the second parse changed one entry and kept the others, so
    // types are merged, not replaced.
    EXPECT_EQ(s.agentTypes.size(), 4u);
    // The error names the key, the type and what is allowed.
    NavSettings kept;
    const auto error = NavSettings::Parse(
        nlohmann::json::parse(R"({"agentTypes": {"Zombie": {"avoidance": "fast"}}})"), kept);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("agentTypes"), std::string::npos) << *error;
    EXPECT_NE(error->find("Zombie"), std::string::npos) << *error;
    EXPECT_NE(error->find("none, low, medium, high, full"), std::string::npos) << *error;
}

TEST(NavSettingsTest, LoadsTheFileOrKeepsTheDefaults) {
    const auto folder = std::filesystem::temp_directory_path() / "nav_settings_test";
    std::filesystem::create_directories(folder);
    Navigation nav;
    // A missing file is not an error; the defaults simply stay.
    EXPECT_EQ(nav.LoadSettingsFile(folder / "missing.json"), std::nullopt);
    EXPECT_EQ(nav.settings(), NavSettings{});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(folder / "navigation.json") << R"({"agentHeight": 1.5})";
    EXPECT_EQ(nav.LoadSettingsFile(folder / "navigation.json"), std::nullopt);
    EXPECT_FLOAT_EQ(nav.settings().agentHeight, 1.5f);
    // A lone brace is incomplete JSON. Unlike a missing file, one that exists but cannot be parsed
    // must be reported.
    std::ofstream(folder / "broken.json") << "{";
    EXPECT_TRUE(nav.LoadSettingsFile(folder / "broken.json").has_value());
    std::filesystem::remove_all(folder);
}

TEST(NavSettingsTest, TheShippedFileIsValid) {
    NavSettings s;
    // `LoadFile` is static, so the object before the dot plays no part; the result goes into the
    // argument.
    EXPECT_EQ(s.LoadFile(std::filesystem::path(GAME_CONTENT_DIR) / "navigation.json", s),
              std::nullopt);
}

}  // namespace
}  // namespace engine::test
