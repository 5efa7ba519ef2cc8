// The bake: what the colliders give, the cache, island pruning and the settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "NavFixture.h"

namespace engine::test {
namespace {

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

    ASSERT_TRUE(world.LoadSceneNow("Yard"));
    EXPECT_FALSE(nav.lastBake().fromCache);
    EXPECT_NE(nav.lastBake().hash, first.hash);

    ASSERT_TRUE(world.LoadSceneNow("Room"));
    EXPECT_TRUE(nav.lastBake().fromCache);
    EXPECT_EQ(nav.lastBake().hash, first.hash);
    EXPECT_EQ(nav.lastBake().polygons, first.polygons);
    EXPECT_EQ(nav.cacheSize(), 2u);
    // The reused mesh works: the agent of the new load stands on it and finds paths.
    NavMeshAgent* agent = world.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({5.0f, 0.0f, 5.0f}));

    // Any change of the inputs bakes anew: geometry moved, or other settings.
    world.Find("Wall")->transform().SetPosition({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(nav.Bake(world).fromCache);
    NavSettings wider = nav.settings();
    wider.agentRadius = 0.8f;
    nav.SetSettings(wider);
    EXPECT_FALSE(nav.Bake(world).fromCache);
    nav.ClearCache();
    EXPECT_EQ(nav.cacheSize(), 0u);
}

TEST_F(NavTest, IslandsNoSeedReachesArePruned) {
    kit.Floor(-10, -10, 10, 10);  // the main floor
    kit.Floor(20, -3, 26, 3);     // a separate patch 10 m away, nothing leads there
    kit.Seed({0.0f, 0.0f, 0.0f});

    const NavBakeReport& report = nav.Bake(world);
    ASSERT_TRUE(report.hasMesh);
    EXPECT_GT(report.prunedPolygons, 0);
    EXPECT_LT(report.prunedPolygons, report.polygons);
    EXPECT_TRUE(nav.SamplePosition({5.0f, 0.0f, 5.0f}, 0.5f).has_value());
    EXPECT_FALSE(nav.SamplePosition({23.0f, 0.0f, 0.0f}, 0.5f).has_value());
    NavMeshAgent& stranded = kit.Agent({23.0f, 0.0f, 0.0f});
    EXPECT_FALSE(stranded.isOnNavMesh());

    // An agent standing on the patch when the bake runs is a seed too: its patch stays.
    world.Destroy(stranded.gameObject());
    Frames(1);
    NavMeshAgent& settler = kit.Agent({23.0f, 0.0f, 0.0f});
    EXPECT_EQ(nav.Bake(world).prunedPolygons, 0);
    EXPECT_TRUE(settler.isOnNavMesh());
}

TEST_F(NavTest, WithoutSeedsNothingIsPruned) {
    kit.Floor(-10, -10, 10, 10);
    kit.Floor(20, -3, 26, 3);
    EXPECT_EQ(nav.Bake(world).prunedPolygons, 0);
    EXPECT_TRUE(nav.SamplePosition({23.0f, 0.0f, 0.0f}, 0.5f).has_value());
}

TEST_F(NavTest, WhatTheCollidersGive) {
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
             k.Block({0, -0.5f, 0}, {10, 1, 10});
         },
         {0, 0, 0},
         true},
        {"a box under a rigid body",
         [](LevelKit& k) {
             k.Block({0, -0.5f, 0}, {10, 1, 10}).AddComponent<Rigidbody>().isKinematic = true;
         },
         {0, 0, 0},
         false},
        {"a slope of 30 degrees",
         [](LevelKit& k) {
             GameObject& go = k.Block({0, -0.5f, 0}, {10, 1, 10});
             go.transform().SetEulerAngles({30, 0, 0});
         },
         {0, 0, 0},
         true},
        {"a slope of 60 degrees",
         [](LevelKit& k) {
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
        NavMeshAgent& agent = k.Agent({1.0f, y + 0.3f, 1.0f});
        agent.baseOffset = 0.25f;
        n.Bake(w);
        ASSERT_TRUE(agent.isOnNavMesh());
        const bool whole =
            std::abs(y / n.settings().cellHeight - std::round(y / n.settings().cellHeight)) < 1e-3f;
        EXPECT_NEAR(agent.transform().position().y, y + 0.25f,
                    whole ? 1e-3f : 0.5f * n.settings().cellHeight);
        EXPECT_NEAR(agent.transform().position().x, 1.0f, 1e-4f);
    }
}

TEST_F(NavTest, ABakeWithNothingWalkableHasNoMesh) {
    kit.Block({0, 1, 0}, {0.3f, 2, 0.3f});  // a post: too small to stand on
    NavMeshAgent& agent = kit.Agent({0, 0, 0});
    const NavBakeReport& report = nav.Bake(world);
    EXPECT_FALSE(report.hasMesh);
    EXPECT_TRUE(report.error.empty());
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    Frames(3);  // stepping without a mesh is harmless
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(NavTest, BadTriangleIndicesAreLeftOutWithAWarning) {
    GameObject& floor = kit.Floor(-5, -5, 5, 5);
    floor.GetComponent<MeshCollider>()->triangles.insert(
        floor.GetComponent<MeshCollider>()->triangles.end(), {0, 1, 9});
    EXPECT_TRUE(nav.Bake(world).hasMesh);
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
    EXPECT_FLOAT_EQ(s.agentHeight, NavSettings{}.agentHeight);

    for (const char* bad :
         {R"([1])", R"({"agentRadus": 1})", R"({"agentRadius": 0})", R"({"agentMaxSlope": 91})",
          R"({"maxAgents": 2.5})", R"({"placementExtents": [1, 2]})", R"({"cellSize": "0.1"})"}) {
        SCOPED_TRACE(bad);
        NavSettings kept = s;
        EXPECT_TRUE(NavSettings::Parse(nlohmann::json::parse(bad), kept).has_value());
        EXPECT_EQ(kept, s);  // unchanged on error
    }
}

TEST(NavSettingsTest, LoadsTheFileOrKeepsTheDefaults) {
    const auto folder = std::filesystem::temp_directory_path() / "nav_settings_test";
    std::filesystem::create_directories(folder);
    Navigation nav;
    EXPECT_EQ(nav.LoadSettingsFile(folder / "missing.json"), std::nullopt);
    EXPECT_EQ(nav.settings(), NavSettings{});
    std::ofstream(folder / "navigation.json") << R"({"agentHeight": 1.5})";
    EXPECT_EQ(nav.LoadSettingsFile(folder / "navigation.json"), std::nullopt);
    EXPECT_FLOAT_EQ(nav.settings().agentHeight, 1.5f);
    std::ofstream(folder / "broken.json") << "{";
    EXPECT_TRUE(nav.LoadSettingsFile(folder / "broken.json").has_value());
    std::filesystem::remove_all(folder);
}

TEST(NavSettingsTest, TheShippedFileIsValid) {
    NavSettings s;
    EXPECT_EQ(s.LoadFile(std::filesystem::path(GAME_CONTENT_DIR) / "navigation.json", s),
              std::nullopt);
}

}  // namespace
}  // namespace engine::test
