// Agents on the crowd: paths, arriving, stopping, warping, leaving the crowd, determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "NavFixture.h"

namespace engine::test {
namespace {

float Flat(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

class WalledRoomTest : public NavTest {
protected:
    WalledRoomTest() {
        WalledRoom(world);
        agent = &kit.Agent(kStart);
    }
    static inline const Vec3 kStart{0.0f, 0.0f, -5.0f};
    static inline const Vec3 kGoal{0.0f, 0.0f, 5.0f};
    NavMeshAgent* agent = nullptr;
};

TEST_F(WalledRoomTest, APathGoesRoundTheWall) {
    nav.Bake(world);
    const NavPath path = nav.CalculatePath(kStart, kGoal);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Flat(path.corners.front(), kStart), 0.0f, 1e-3f);
    EXPECT_NEAR(Flat(path.corners.back(), kGoal), 0.0f, 1e-3f);
    // Round an end of the wall (x beyond 6 plus the agent radius), so much longer than 10 m.
    const bool rounds = std::any_of(path.corners.begin(), path.corners.end(), [](Vec3 c) {
        return std::abs(c.x) >= 6.4f && std::abs(c.z) < 1.0f;
    });
    EXPECT_TRUE(rounds);
    EXPECT_GT(path.length(), 2.0f * std::sqrt(6.5f * 6.5f + 5.0f * 5.0f) - 0.5f);
}

TEST_F(WalledRoomTest, TheAgentWalksRoundTheWallToItsDestination) {
    nav.Bake(world);
    ASSERT_TRUE(agent->isOnNavMesh());
    // The path exists within the call that asked for it.
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    const float planned = agent->remainingDistance();
    EXPECT_NEAR(planned, nav.CalculatePath(kStart, kGoal).length(), 0.05f);

    bool crossedWall = false;
    float maxSpeed = 0.0f;
    for (int frame = 0; frame < 60 * 20 && agent->hasPath(); ++frame) {
        Frames(1);
        const Vec3 p = agent->transform().position();
        if (std::abs(p.z) < 0.2f + agent->radius && std::abs(p.x) < 6.0f) crossedWall = true;
        maxSpeed = std::max(maxSpeed, glm::length(agent->velocity()));
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LE(Flat(agent->transform().position(), kGoal), 0.05f + 1e-4f);
    EXPECT_NEAR(maxSpeed, agent->speed, 0.05f);
    EXPECT_EQ(glm::length(agent->velocity()), 0.0f);  // arriving halts it
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // It stays put once there.
    const Vec3 there = agent->transform().position();
    Frames(30);
    EXPECT_LT(glm::distance(agent->transform().position(), there), 1e-3f);
}

TEST_F(WalledRoomTest, AgentsArriveAtTheirStoppingDistance) {
    nav.Bake(world);
    for (float stopping : {0.0f, 1.0f, 3.0f}) {
        SCOPED_TRACE(stopping);
        ASSERT_TRUE(agent->Warp({-8.0f, 0.0f, 5.0f}));
        agent->stoppingDistance = stopping;
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 5.0f}));
        const float took = WalkUntilArrived(*agent, 20.0f);
        EXPECT_FALSE(agent->hasPath());
        const float left = Flat(agent->transform().position(), {8.0f, 0.0f, 5.0f});
        EXPECT_LE(left, std::max(stopping, 0.05f) + 1e-3f);
        EXPECT_GE(left, stopping - 0.1f);
        // 16 m at 3.5 m/s, less what the stopping distance spares.
        EXPECT_GT(took, (16.0f - stopping) / agent->speed);
    }
}

TEST_F(WalledRoomTest, AgentsOffTheMeshSaySo) {
    nav.Bake(world);
    struct Case {
        const char* where;
        Vec3 feet;
    };
    for (const Case& c :
         {Case{"beside the floor", {15.0f, 0.0f, 0.0f}}, Case{"high above it", {0.0f, 8.0f, -5.0f}},
          Case{"below it", {0.0f, -5.0f, -5.0f}}}) {
        SCOPED_TRACE(c.where);
        NavMeshAgent& lost = kit.Agent(c.feet);
        EXPECT_FALSE(lost.isOnNavMesh());
        EXPECT_FALSE(lost.SetDestination(kGoal));
        EXPECT_FALSE(lost.hasPath());
        EXPECT_EQ(lost.pathStatus(), NavPathStatus::Invalid);
        EXPECT_EQ(lost.remainingDistance(), 0.0f);
        Frames(2);
        EXPECT_EQ(lost.transform().position(), c.feet);  // nothing drives it
    }
    // A destination off the mesh gives no path either, and drops the old one.
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_FALSE(agent->SetDestination({40.0f, 0.0f, 40.0f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(nav.agentCount(), 1);
}

TEST_F(WalledRoomTest, AStoppedAgentHoldsItsPathAndResumes) {
    nav.Bake(world);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Frames(60);
    const float before = agent->remainingDistance();
    agent->SetStopped(true);
    EXPECT_TRUE(agent->isStopped());
    Frames(60);  // it slows down at its acceleration, then stands
    const Vec3 held = agent->transform().position();
    Frames(60);
    EXPECT_LT(glm::distance(agent->transform().position(), held), 1e-3f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(agent->remainingDistance(), before);
    // A new destination while stopped is planned but not walked.
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    Frames(30);
    EXPECT_LT(glm::distance(agent->transform().position(), held), 1e-3f);

    agent->SetStopped(false);
    WalkUntilArrived(*agent, 20.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LE(Flat(agent->transform().position(), {8.0f, 0.0f, 8.0f}), 0.05f + 1e-3f);
}

TEST_F(WalledRoomTest, WarpMovesTheAgentAndDropsItsPath) {
    nav.Bake(world);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Frames(10);
    ASSERT_TRUE(agent->Warp({7.0f, 0.3f, 7.0f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Flat(agent->transform().position(), {7.0f, 0.0f, 7.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(Flat(agent->transform().position(), {7.0f, 0.0f, 7.0f}), 0.0f, 1e-3f);

    // Off the mesh: refused, the agent stays.
    const Vec3 here = agent->transform().position();
    EXPECT_FALSE(agent->Warp({30.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent->transform().position(), here);
    EXPECT_TRUE(agent->isOnNavMesh());

    // Paths start from the new place: straight to a point on the same side of the wall.
    ASSERT_TRUE(agent->SetDestination({2.0f, 0.0f, 7.0f}));
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.05f);
}

TEST_F(WalledRoomTest, AnObjectMovedByOtherCodeTakesTheAgentAlong) {
    nav.Bake(world);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Frames(5);
    agent->transform().SetPosition({-8.0f, 0.0f, 6.0f});
    Frames(1);
    EXPECT_LT(Flat(agent->transform().position(), {-8.0f, 0.0f, 6.0f}), 0.1f);
    EXPECT_TRUE(agent->hasPath());  // and walks on from there
    WalkUntilArrived(*agent, 10.0f);
    EXPECT_LE(Flat(agent->transform().position(), kGoal), 0.05f + 1e-3f);

    // Moved off the mesh it drops out; moved back it joins again.
    agent->transform().SetPosition({30.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->transform().position(), Vec3(30.0f, 0.0f, 0.0f));
    agent->transform().SetPosition({3.0f, 0.0f, 3.0f});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({3.0f, 0.0f, 8.0f}));
}

TEST_F(WalledRoomTest, ADisabledAgentLeavesTheCrowdAndStopsDriving) {
    nav.Bake(world);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Frames(20);
    EXPECT_EQ(nav.agentCount(), 1);
    agent->SetEnabled(false);
    EXPECT_EQ(nav.agentCount(), 0);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    const Vec3 left = agent->transform().position();
    Frames(30);
    EXPECT_EQ(agent->transform().position(), left);
    // Other code may move it meanwhile (a ragdoll, a scripted fall); enabled again, it joins
    // where it now is.
    agent->transform().SetPosition({5.0f, 0.0f, -5.0f});
    agent->SetEnabled(true);
    EXPECT_EQ(nav.agentCount(), 1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({5.0f, 0.0f, -8.0f}));
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 0.05f);
    // Destroyed, it leaves too.
    world.Destroy(agent->gameObject());
    Frames(2);
    EXPECT_EQ(nav.agentCount(), 0);
}

TEST_F(WalledRoomTest, AnAgentTurnsToFaceWhereItWalks) {
    nav.Bake(world);
    agent->angularSpeed = 90.0f;
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -5.0f}));  // due +x, while it faces +z
    Frames(20);                                               // 1/3 s: at most 30 degrees of turn
    const Vec3 early = agent->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(early.x, early.z)), 30.0f, 1.0f);
    Frames(60);
    const Vec3 late = agent->transform().forward();
    EXPECT_NEAR(late.x, 1.0f, 1e-3f);
    EXPECT_NEAR(late.y, 0.0f, 1e-5f);
    // Without rotation updates the heading is left alone.
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, -5.0f}));
    Frames(60);
    EXPECT_NEAR(agent->transform().forward().x, 1.0f, 1e-3f);
}

TEST_F(WalledRoomTest, ParametersChangedAtRunTimeTakeEffect) {
    nav.Bake(world);
    agent->baseOffset = 0.5f;
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -5.0f}));
    agent->speed = 1.0f;
    agent->acceleration = 60.0f;
    Frames(30);
    EXPECT_NEAR(glm::length(agent->velocity()), 1.0f, 0.02f);
    EXPECT_NEAR(agent->transform().position().y, 0.5f, 1e-3f);
}

TEST_F(NavTest, AnUnreachableDestinationGivesAPartialPath) {
    kit.Floor(-10, -10, 10, 10);
    kit.Floor(20, -3, 26, 3);  // kept by a seed, but no way leads there
    kit.Seed({23.0f, 0.0f, 0.0f});
    NavMeshAgent& agent = kit.Agent({0.0f, 0.0f, 0.0f});
    nav.Bake(world);
    ASSERT_TRUE(agent.SetDestination({23.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    EXPECT_GT(agent.destination().x, 9.0f);  // the edge of its own floor
    EXPECT_LT(agent.destination().x, 10.0f);
    WalkUntilArrived(agent, 10.0f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_GT(agent.transform().position().x, 9.0f);
    EXPECT_EQ(nav.CalculatePath({0, 0, 0}, {23, 0, 0}).status, NavPathStatus::Partial);
}

TEST_F(NavTest, TheCrowdGrowsPastItsFirstSize) {
    NavSettings small;
    small.maxAgents = 2;
    nav.SetSettings(small);
    kit.Floor(-10, -10, 10, 10);
    nav.Bake(world);
    EXPECT_EQ(nav.crowdCapacity(), 2);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 7; ++i) {
        agents.push_back(&kit.Agent({-6.0f + 2.0f * static_cast<float>(i), 0.0f, -5.0f}));
        if (i == 1) {
            ASSERT_TRUE(agents[0]->SetDestination({-6.0f, 0.0f, 5.0f}));
        }
    }
    EXPECT_EQ(nav.agentCount(), 7);
    EXPECT_GE(nav.crowdCapacity(), 7);
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(agents[0]->hasPath());  // kept across the regrowth
    for (std::size_t i = 1; i < agents.size(); ++i) {
        ASSERT_TRUE(
            agents[i]->SetDestination(agents[i]->transform().position() + Vec3(0.0f, 0.0f, 10.0f)));
    }
    WalkUntilArrived(*agents[0], 10.0f);
    for (NavMeshAgent* a : agents) EXPECT_GT(a->transform().position().z, 4.0f);
}

TEST_F(NavTest, AgentsInAPersistentObjectJoinTheNextScenesMesh) {
    world.scenes().Register({"A", {}, [](World& w) { LevelKit{w}.Floor(-5, -5, 5, 5); }});
    world.scenes().Register({"B", {}, [](World& w) { LevelKit{w}.Floor(-5, -5, 5, 5, 2.0f); }});
    ASSERT_TRUE(world.LoadSceneNow("A"));
    NavMeshAgent& agent = kit.Agent({1.0f, 0.0f, 1.0f});
    world.DontDestroyOnLoad(agent.gameObject());
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, 4.0f}));
    ASSERT_TRUE(world.LoadSceneNow("B"));
    EXPECT_FALSE(agent.hasPath());  // the old scene's destination is gone
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 2.0f, 1e-3f);
}

TEST_F(NavTest, AnAgentCopiedFromATemplateWalksFromWhereItIsPlaced) {
    WalledRoom(world);
    nav.Bake(world);
    GameObject& npc = world.CreateTemplate("Npc");
    npc.AddComponent<NavMeshAgent>();
    GameObject& copy = world.Instantiate(npc, {6.0f, 0.0f, 6.0f}, Quat(1, 0, 0, 0));
    auto* agent = copy.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 9.0f}));
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 0.05f);
}

TEST(NavModuleTest, AgentsThatCameBeforeTheModuleJoinAtTheBake) {
    World world;
    WalledRoom(world);
    NavMeshAgent& agent = LevelKit{world}.Agent({2.0f, 0.0f, 2.0f});
    Navigation& nav = world.AddSubsystem<Navigation>();
    EXPECT_EQ(Navigation::Current(), &nav);
    EXPECT_FALSE(agent.SetDestination({2.0f, 0.0f, 5.0f}));  // no mesh yet
    nav.Bake(world);
    EXPECT_EQ(nav.agentCount(), 1);
    EXPECT_TRUE(agent.SetDestination({2.0f, 0.0f, 5.0f}));
}

TEST_F(NavTest, TheCrowdIsSteppedOnlyWhileItHasAgents) {
    WalledRoom(world);
    nav.Bake(world);
    Frames(10);  // a level with no agents: nothing to step
    EXPECT_EQ(nav.crowdUpdates(), 0u);
    NavMeshAgent& agent = kit.Agent({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, -5.0f}));
    Frames(5);
    EXPECT_EQ(nav.crowdUpdates(), 5u);
    EXPECT_GT(agent.transform().position().x, 0.0f);
    // Gone from the crowd (disabled, or off the mesh), it costs no steps either.
    agent.SetEnabled(false);
    Frames(5);
    agent.SetEnabled(true);
    agent.transform().SetPosition({40.0f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_EQ(nav.agentCount(), 0);
    EXPECT_EQ(nav.crowdUpdates(), 5u);
}

// The crowd's entry of the agent standing at `feet`, or null.
const dtCrowdAgent* CrowdEntry(Navigation& nav, Vec3 feet) {
    dtCrowd& crowd = *nav.crowd();
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        const dtCrowdAgent* a = crowd.getAgent(i);
        if (a->active && glm::distance(Vec3(a->npos[0], a->npos[1], a->npos[2]), feet) < 0.01f)
            return a;
    }
    return nullptr;
}

TEST_F(NavTest, AgentsSteerWithTheAvoidanceOfTheirType) {
    NavSettings settings;
    settings.agentTypes["Zombie"].avoidance = NavAvoidance::Low;
    settings.agentTypes["Ghost"].avoidance = NavAvoidance::None;
    settings.agentTypes["Ally"].avoidance = NavAvoidance::High;
    nav.SetSettings(settings);
    kit.Floor(-10, -10, 10, 10);
    struct Case {
        const char* type;
        bool avoids;
        int depth;  // refinements of the velocity search
    };
    const Case cases[] = {
        {"Default", true, 5}, {"Zombie", true, 1}, {"Ghost", false, 0},
        {"Ally", true, 3},    {"Zomby", true, 5},  // unknown: as the default type
    };
    std::vector<NavMeshAgent*> agents;
    for (const Case& c : cases) {
        NavMeshAgent& agent = kit.Agent({-8.0f + 2.0f * static_cast<float>(agents.size()), 0, 0},
                                        std::string("Npc ") + c.type);
        agent.agentType = c.type;
        agents.push_back(&agent);
    }
    nav.Bake(world);
    Frames(10);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        const dtCrowdAgent* entry = CrowdEntry(nav, agents[i]->transform().position());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ((entry->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0, cases[i].avoids);
        if (cases[i].avoids) {
            EXPECT_EQ(nav.crowd()
                          ->getObstacleAvoidanceParams(entry->params.obstacleAvoidanceType)
                          ->adaptiveDepth,
                      cases[i].depth);
        }
    }
    // The unknown type: one clear line, however often the agent is placed.
    agents.back()->Warp({6.0f, 0.0f, 4.0f});
    Frames(5);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(Log::Lines()[0].text,
              "navigation: the agent of \"Npc Zomby\" names the agent type \"Zomby\", which "
              "navigation.json does not list (known: Ally, Default, Ghost, Zombie); it steers as "
              "the type \"Default\"");
    // A type changed at run time takes effect at the next step.
    NavMeshAgent& changed = *agents.back();
    changed.agentType = "Zombie";
    Frames(1);
    const dtCrowdAgent* entry = CrowdEntry(nav, changed.transform().position());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(
        nav.crowd()->getObstacleAvoidanceParams(entry->params.obstacleAvoidanceType)->adaptiveDepth,
        1);
    changed.agentType = "Ghoul";
    Frames(1);
    EXPECT_EQ(Log::Lines().size(), 2u);
}

TEST(NavAgentTypeTest, TheShippedTypesAreKnown) {
    NavSettings shipped;
    ASSERT_EQ(
        NavSettings::LoadFile(std::filesystem::path(GAME_CONTENT_DIR) / "navigation.json", shipped),
        std::nullopt);
    EXPECT_EQ(shipped.agentTypes.at("Default").avoidance, NavAvoidance::Full);
    EXPECT_EQ(shipped.agentTypes.at("Zombie").avoidance, NavAvoidance::Low);
}

TEST_F(NavTest, PausedTimeMovesNoAgent) {
    WalledRoom(world);
    NavMeshAgent& agent = kit.Agent({0.0f, 0.0f, -5.0f});
    nav.Bake(world);
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    world.time().timeScale = 0.0f;
    Frames(30);
    EXPECT_LT(glm::distance(agent.transform().position(), Vec3(0.0f, 0.0f, -5.0f)), 1e-3f);
    world.time().timeScale = 1.0f;
    Frames(30);
    EXPECT_GT(glm::distance(agent.transform().position(), Vec3(0.0f, 0.0f, -5.0f)), 0.5f);
}

TEST_F(NavTest, AgentsWalkingSideBySideSpreadApartToTwelveRadii) {
    // Two agents of radius 0.5 walk north 4 m apart (eight radii). The crowd pushes apart
    // neighbours nearer than twelve radii, so a pack of NPCs hunting the player spreads out and
    // comes at it strung out rather than all at once; steering that looked only half as far
    // would leave these two on their straight lines.
    kit.Floor(-10, -10, 10, 10);
    NavMeshAgent& west = kit.Agent({-2.0f, 0.0f, -8.0f}, "West");
    NavMeshAgent& east = kit.Agent({2.0f, 0.0f, -8.0f}, "East");
    nav.Bake(world);
    ASSERT_TRUE(west.SetDestination({-2.0f, 0.0f, 8.0f}));
    ASSERT_TRUE(east.SetDestination({2.0f, 0.0f, 8.0f}));
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.RunFrame(kStep);
        widest = std::max(widest, Flat(west.transform().position(), east.transform().position()));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LT(widest, 6.5f);
}

// Two rows of agents cross through each other; every position of every frame must come out the
// same in a second run.
std::vector<Vec3> CrossingRun() {
    World world;
    Navigation& nav = world.AddSubsystem<Navigation>();
    WalledRoom(world);
    LevelKit kit{world};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        const float x = -5.0f + 2.0f * static_cast<float>(i);
        agents.push_back(&kit.Agent({x, 0.0f, -8.0f}));
        agents.push_back(&kit.Agent({-x, 0.0f, 8.0f}));
    }
    nav.Bake(world);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Vec3 p = agents[i]->transform().position();
        agents[i]->SetDestination({-p.x, 0.0f, -p.z});
    }
    std::vector<Vec3> trace;
    for (int frame = 0; frame < 300; ++frame) {
        world.RunFrame(1.0f / 60.0f);
        for (const NavMeshAgent* a : agents) trace.push_back(a->transform().position());
    }
    return trace;
}

std::array<std::uint32_t, 3> Bits(Vec3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}

TEST(NavDeterminismTest, TheSameSceneRunsTheSameTwice) {
    const std::vector<Vec3> first = CrossingRun();
    const std::vector<Vec3> second = CrossingRun();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(Bits(first[i]), Bits(second[i])) << "sample " << i;
    }
    // And the agents did get somewhere.
    EXPECT_GT(glm::distance(first[first.size() - 1], first[11]), 5.0f);
}

}  // namespace
}  // namespace engine::test
