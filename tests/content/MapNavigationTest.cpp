// The maps' layouts as the navigation mesh bakes them: from the player's start, a walker reaches
// every wave spawner, the robots' second gate, every point of every route and every navigation
// seed; and the breakables it can walk up to pay, even at the least
// each, level 9's target, and half as much again at their mean.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/EngineModules.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/nav/NavSeed.h"
#include "engine/nav/Navigation.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "game/progress/FPSPlayer.h"
#include "tests/support/GameTest.h"

namespace {

// The maps laid out by the map kit (tools/maps).
const std::vector<std::string> kMaps{"House", "Office", "Supermarket", "Cafeteria", "Gallery"};

// A broken piece pays 50, 100 or 150 gold; level 9 asks 200 x 9 + 500.
constexpr int kLeastGold = 50;
constexpr int kMeanGold = 100;
constexpr int kLevelNineTarget = 200 * 9 + 500;

class MapNavigationBase : public game::test::GameTest {
protected:
    MapNavigationBase() { app::AddEngineModules(world, engine::io::Content::DefaultRoot()); }

    ::testing::AssertionResult Load(const std::string& scene) {
        if (auto error = content.Load()) return ::testing::AssertionFailure() << error->Describe();
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) return ::testing::AssertionFailure() << error->Describe();
        if (!world.LoadSceneNow(scene)) return ::testing::AssertionFailure() << "cannot load " << scene;
        return ::testing::AssertionSuccess();
    }

    // A path from `from` that ends within `reach` metres (across) of `to`, a storey's half in height.
    ::testing::AssertionResult Reaches(engine::Vec3 from, engine::Vec3 to, float reach) const {
        const engine::Navigation* nav = world.GetSubsystem<engine::Navigation>();
        const engine::NavPath path = nav->CalculatePath(from, to);
        if (path.status == engine::NavPathStatus::Invalid || path.corners.empty()) {
            return ::testing::AssertionFailure() << "no path";
        }
        const engine::Vec3 end = path.corners.back();
        const float across = std::hypot(end.x - to.x, end.z - to.z);
        if (across > reach || std::abs(end.y - to.y) > 1.5f) {
            return ::testing::AssertionFailure()
                   << "the path stops at (" << end.x << ", " << end.y << ", " << end.z << "), " << across << " m short";
        }
        return ::testing::AssertionSuccess();
    }

    engine::World world;
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

class MapNavigation : public MapNavigationBase, public ::testing::WithParamInterface<std::string> {};
TEST_P(MapNavigation, FromThePlayersStartEverySpawnerRouteAndSeedIsReached) {
    ASSERT_TRUE(Load(GetParam()));
    const engine::Navigation* nav = world.GetSubsystem<engine::Navigation>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasMesh()) << nav->lastBake().error;
    const engine::GameObject* player = engine::io::FindByPath(world, "Player");
    ASSERT_NE(player, nullptr);
    const engine::Vec3 start = player->transform().position();

    struct Target {
        std::string what;
        engine::Vec3 at;
    };
    std::vector<Target> targets;
    const std::vector<npc::NPCSpawner*> spawners = world.FindObjectsOfType<npc::NPCSpawner>();
    EXPECT_GE(spawners.size(), 2u) << "zombie and robot waves";
    for (const npc::NPCSpawner* spawner : spawners) {
        targets.push_back({engine::io::PathOf(spawner->gameObject()), spawner->transform().position()});
        if (spawner->robot2) targets.push_back({"the gate of " + spawner->gameObject().name(), spawner->robot2->position()});
    }
    for (const npc::WaypointGroup* route : world.FindObjectsOfType<npc::WaypointGroup>()) {
        for (const engine::Ref<engine::Transform>& point : route->wayPoints) {
            ASSERT_TRUE(point) << engine::io::PathOf(route->gameObject()) << " names a missing point";
            targets.push_back({engine::io::PathOf(point->gameObject()), point->position()});
        }
    }
    for (const engine::NavSeed* seed : world.FindObjectsOfType<engine::NavSeed>()) {
        targets.push_back({engine::io::PathOf(seed->gameObject()), seed->transform().position()});
    }
    for (const Target& target : targets) EXPECT_TRUE(Reaches(start, target.at, 1.0f)) << target.what;
}

TEST_P(MapNavigation, TheBreakablesAWalkerReachesPayLevelNinesTarget) {
    ASSERT_TRUE(Load(GetParam()));
    const engine::Vec3 start = engine::io::FindByPath(world, "Player")->transform().position();
    int reached = 0;
    for (const npc::BreakableObject* piece : world.FindObjectsOfType<npc::BreakableObject>()) {
        // A piece is an obstacle of the mesh: the walk ends beside it.
        if (Reaches(start, piece->transform().position(), 1.5f)) {
            ++reached;
        } else {
            ADD_FAILURE() << engine::io::PathOf(piece->gameObject()) << " cannot be walked up to";
        }
    }
    EXPECT_GE(reached * kLeastGold, kLevelNineTarget);
    EXPECT_GE(reached * kMeanGold, kLevelNineTarget * 3 / 2);
}

// A survival level's start switches on the player's Brolda0 .. Brolda4: each map has five real
// Broldas for them, waiting switched off where a walker from the start reaches them.
TEST_P(MapNavigation, TheSurvivalsFiveBroldasWaitSwitchedOffWhereTheStartReachesThem) {
    ASSERT_TRUE(Load(GetParam()));
    const engine::GameObject* player = engine::io::FindByPath(world, "Player");
    ASSERT_NE(player, nullptr);
    const auto* start = player->GetComponent<progress::FPSPlayer>();
    ASSERT_NE(start, nullptr);
    const engine::Ref<engine::GameObject>* broldas[] = {&start->Brolda0, &start->Brolda1, &start->Brolda2,
                                                         &start->Brolda3, &start->Brolda4};
    for (const engine::Ref<engine::GameObject>* brolda : broldas) {
        ASSERT_TRUE(*brolda) << "a Brolda the start switches on is missing";
        const engine::GameObject& object = **brolda;
        EXPECT_FALSE(object.activeSelf()) << engine::io::PathOf(object);
        const auto* mind = object.GetComponent<npc::AI>();
        ASSERT_NE(mind, nullptr) << engine::io::PathOf(object) << " is no NPC";
        EXPECT_TRUE(mind->brolda) << engine::io::PathOf(object);
        EXPECT_TRUE(Reaches(player->transform().position(), object.transform().position(), 1.0f))
            << engine::io::PathOf(object);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapNavigation, ::testing::ValuesIn(kMaps),
                         [](const ::testing::TestParamInfo<std::string>& map) { return map.param; });

}  // namespace
