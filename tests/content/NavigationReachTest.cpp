// The navigation mesh of every scene of the table that bakes one: from where the player starts,
// a walk reaches every navigation seed, every spawner, every point of every route and every NPC
// placed in the scene, so no NPC is left standing on a piece of floor it cannot leave.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSeed.h"
#include "engine/nav/Navigation.h"
#include "game/npc/AI.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "tests/content/ContentWorld.h"

namespace content_test {
namespace {

// How far a place may stand from the floor the mesh covers (a spawner's marker or a standing
// figure's centre is above its floor), and how near a walk must end to it, metres.
constexpr float kAboveFloor = 2.0f;
constexpr float kArrival = 0.75f;

struct Place {
    std::string what;
    engine::Vec3 at;
};

using NavigationReach = EachScene;

TEST_P(NavigationReach, FromThePlayersStartEverySeedSpawnerRoutePointAndNpcIsReached) {
    ASSERT_TRUE(Load(GetParam()));
    const std::vector<engine::NavSeed*> seeds = AllInScene<engine::NavSeed>(world);
    if (seeds.empty()) GTEST_SKIP() << "this scene bakes no navigation mesh";
    const auto* nav = world.GetSubsystem<engine::Navigation>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasMesh()) << "the scene has seeds but no mesh was baked";

    const engine::GameObject* player = world.Find("Player");
    const engine::Vec3 start = player != nullptr ? player->transform().position() : seeds.front()->transform().position();
    const std::optional<engine::Vec3> startOnMesh = nav->SamplePosition(start, kAboveFloor);
    ASSERT_TRUE(startOnMesh.has_value()) << "the player's start is off the mesh";

    std::vector<Place> places;
    for (const engine::NavSeed* seed : seeds) places.push_back({"seed " + PathOf(seed->gameObject()), seed->transform().position()});
    for (const npc::NPCSpawner* spawner : AllInScene<npc::NPCSpawner>(world)) {
        places.push_back({"spawner " + PathOf(spawner->gameObject()), spawner->transform().position()});
    }
    for (const npc::WaypointGroup* route : AllInScene<npc::WaypointGroup>(world)) {
        for (const engine::Ref<engine::Transform>& point : route->wayPoints) {
            ASSERT_NE(point.get(), nullptr) << PathOf(route->gameObject()) << ": a route point is missing";
            places.push_back({"route point " + PathOf(point->gameObject()), point->position()});
        }
    }
    for (const npc::AI* mind : AllInScene<npc::AI>(world)) {
        if (!mind->gameObject().activeInHierarchy()) continue;  // switched on later, where it is then
        places.push_back({"NPC " + PathOf(mind->gameObject()), mind->transform().position()});
    }

    for (const Place& place : places) {
        const std::optional<engine::Vec3> onMesh = nav->SamplePosition(place.at, kAboveFloor);
        if (!onMesh) {
            ADD_FAILURE() << place.what << " stands off the mesh";
            continue;
        }
        const engine::NavPath path = nav->CalculatePath(*startOnMesh, *onMesh);
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << place.what << " cannot be walked to from the start";
        if (path.corners.empty()) continue;
        const engine::Vec3 end = path.corners.back();
        EXPECT_LT(engine::math::Distance(end, *onMesh), kArrival) << place.what << ": the walk ends short of it";
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, NavigationReach, ::testing::ValuesIn(TableScenes()), SceneTestName);

}  // namespace
}  // namespace content_test
