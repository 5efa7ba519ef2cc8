// The NPC's idle life: starting up on the mesh, patrolling a route back and forth, the level's
// speed bonus, the Brolda count, following the player and the player's commands to allies.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "tests/game/npc/NpcMindFixture.h"

namespace npc::test {
namespace {

// Puts NPCs on a baked floor and checks how they behave outside a fight. A test sets an NPC's
// fields in the callback given to level.Npc, runs frames, then reads its position and public state
// back. Routes are checked in two ways: by calling PickNextWaypoint by hand, and by recording
// through Visits the points a walking guard comes near. The floor is baked in the constructor,
// before an NPC is placed, because an NPC that finds no mesh stays idle. AllyTest builds on this
// fixture with a player and a follower.
class BehaviourTest : public ::testing::Test {
protected:
    BehaviourTest() { level.BakeFloor(); }
    NpcLevel level;
};

TEST_F(BehaviourTest, ARouteIsWalkedBackAndForth) {
    // Picked from each index in turn, starting forwards from A.
    WaypointGroup& route = level.Route({{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}});
    // No frame runs in this test: the route is stepped by hand, so walking speed and distance play
    // no part.
    AI& ai = level.Npc("Walker", engine::Vec3(-10.0f, 0.0f, -30.0f), 0.0f,
                       [&](AI& a, NPCAttack&) { a.waypointGroup = route; });
    std::vector<engine::Transform*> picked;
    int n = 0;
    engine::Ref<engine::Transform> at = route.wayPoints[0];
    for (int i = 0; i < 6; ++i) {
        at = ai.PickNextWaypoint(at, n);
        // Turns the returned waypoint back into its index, which the next call takes as its second
        // argument. The search has no upper bound, so the pick must belong to the route.
        for (n = 0; route.wayPoints[static_cast<std::size_t>(n)] != at; ++n) {}
        picked.push_back(at.get());
    }
    const auto& w = route.wayPoints;
    // The start at index 0 is not recorded. The picks run 1, 2, turn at the far end for 1, 0, and
    // turn again at the near end for 1, 2.
    EXPECT_EQ(picked, (std::vector<engine::Transform*>{w[1].get(), w[2].get(), w[1].get(), w[0].get(),
                                                       w[1].get(), w[2].get()}));
}

// The waypoints the NPC reaches in turn (comes within pickNextDestDist of, where it picks the
// next one).
std::vector<int> Visits(NpcLevel& level, AI& ai, const WaypointGroup& route, float seconds) {
    std::vector<int> visits;
    const int frames = static_cast<int>(seconds / NpcLevel::kStep);
    for (int f = 0; f < frames; ++f) {
        level.world.RunFrame(NpcLevel::kStep);
        for (int i = 0; i < static_cast<int>(route.wayPoints.size()); ++i) {
            // Only the latest entry is compared, so a guard lingering near a point is recorded
            // once, while a return after another point counts as a new visit. The points must lie
            // further apart than the reach distance, or two of them would alternate in the list.
            if (NpcLevel::Flat(ai, route.wayPoints[static_cast<std::size_t>(i)]->position()) < ai.pickNextDestDist &&
                (visits.empty() || visits.back() != i)) {
                visits.push_back(i);
            }
        }
    }
    return visits;
}

TEST_F(BehaviourTest, APatrolVisitsABCBA) {
    // Each leg is about 8.9 m (8 across, 4 along), so A to C and back is about 36 m, or 12 s at 3
    // m/s. The 24 s run leaves ample time for turning.
    WaypointGroup& route = level.Route({{-8, 0, 0}, {0, 0, 4}, {8, 0, 0}});
    AI& ai = level.Npc("Guard", engine::Vec3(-8.0f, 0.0f, -1.0f), 0.0f, [&](AI& a, NPCAttack&) {
        a.waypointGroup = route;
        a.walkSpeed = 3.0f;
    });
    const std::vector<int> visits = Visits(level, ai, route, 24.0f);
    // Stops the test here on a short list, since begin() + 5 below would otherwise run past its
    // end.
    ASSERT_GE(visits.size(), 5u) << "the guard walked too little";
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 5), (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(BehaviourTest, AOneWayPatrolStandsWatchAtItsEnd) {
    WaypointGroup& route = level.Route({{-8, 0, 0}, {0, 0, 4}, {8, 0, 0}});
    AI& ai = level.Npc("Guard", engine::Vec3(-8.0f, 0.0f, -1.0f), 0.0f, [&](AI& a, NPCAttack&) {
        a.waypointGroup = route;
        a.walkSpeed = 3.0f;
        a.patrolOnce = true;
    });
    // The two legs take about 6 s at 3 m/s. The rest of the 20 s would show a guard that turned
    // back, as a further 1 in the list.
    const std::vector<int> visits = Visits(level, ai, route, 20.0f);
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
    // The last waypoint becomes the post to hold, in place of the spot where the guard was placed.
    EXPECT_EQ(ai.startPosition, route.wayPoints[2]->position());
    EXPECT_LT(NpcLevel::Flat(ai, route.wayPoints[2]->position()), 2.5f);
}

TEST_F(BehaviourTest, AMissingRouteOrFirstPointMeansStandingWatch) {
    WaypointGroup& route = level.Route({{-8, 0, 0}, {8, 0, 0}});
    AI& noRoute = level.Npc("NoRoute", engine::Vec3(0.0f, 0.0f, 10.0f));
    AI& badFirst = level.Npc("BadFirst", engine::Vec3(0.0f, 0.0f, -10.0f), 0.0f, [&](AI& a, NPCAttack&) {
        a.waypointGroup = route;
        // The route has two points, so 5 is out of range. The NPC must take no waypoint at all
        // rather than fall back on another one.
        a.firstWaypoint = 5;
    });
    level.Run(3.0f);
    EXPECT_LT(NpcLevel::Flat(noRoute, engine::Vec3(0.0f, 0.0f, 10.0f)), 0.5f);
    EXPECT_LT(NpcLevel::Flat(badFirst, engine::Vec3(0.0f, 0.0f, -10.0f)), 0.5f);
    EXPECT_FALSE(badFirst.curWayPoint);
}

TEST_F(BehaviourTest, AnNpcOffTheMeshSaysSoAndStaysIdle) {
    AI& lost = level.Npc("Lost", engine::Vec3(500.0f, 0.0f, 500.0f));
    level.Run(0.1f);
    const std::vector<std::string> warnings = game::test::LinesOf(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or "
                        "reposition NPC closer to navmesh."),
              warnings.end());
    // Still zero after the run: startup did not get as far as noting a spawn time.
    EXPECT_EQ(lost.spawnTime, 0.0f);
}

TEST_F(BehaviourTest, AHunterKeepsItsSightRangeUntilItIsEnabledAgain) {
    level.Spawn(engine::Vec3(0.0f, 0.0f, 30.0f));
    AI& hunter = level.Npc("Hunter", engine::Vec3(0.0f), 0.0f, [](AI& a, NPCAttack&) { a.huntPlayer = true; });
    level.Run(0.5f);
    EXPECT_EQ(hunter.factionNum, 3);
    EXPECT_EQ(hunter.target.get(), &level.walker->transform());
    EXPECT_FLOAT_EQ(hunter.attackRange, 5.0f);
    // The two ranges part company here: attackRange is already 5 while the amount in use still
    // holds 30. Switching the object off and on below brings the second down to the first.
    EXPECT_FLOAT_EQ(hunter.attackRangeAmt, 30.0f);
    EXPECT_GT(hunter.agent->velocity().z, 0.1f) << "on its way to the player";
    hunter.gameObject().SetActive(false);
    hunter.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(hunter.attackRangeAmt, 5.0f);
}

TEST(NpcSpeedTest, TheLevelSpeedsUpEveryoneButTovinAndTheBroldaOnce) {
    struct Case {
        const char* kind;
        int level;
        float walk;
    };
    // A zombie starts from a walk speed of 1 and gains 0.03 for each level: 1 + 10 x 0.03 = 1.3.
    // Level 0 adds nothing, and the two exempt kinds stay at 1 even at level 10.
    const Case cases[] = {{"zombie", 10, 1.3f}, {"zombie", 1, 1.03f}, {"zombie", 0, 1.0f},
                          {"brolda", 10, 1.0f}, {"tovin", 10, 1.0f}};
    for (const Case& c : cases) {
        NpcLevel level;
        level.BakeFloor();
        // Stored before the NPC is created, because its speed is checked straight after creation
        // without running a frame.
        engine::Prefs::SetInt(progress::keys::Level, c.level);
        AI& ai = level.Npc("Npc", engine::Vec3(0.0f), 0.0f, [&](AI& a, NPCAttack&) {
            a.brolda = std::string(c.kind) == "brolda";
            a.tovin = std::string(c.kind) == "tovin";
        });
        EXPECT_NEAR(ai.walkSpeed, c.walk, 1e-5f) << c.kind << " at level " << c.level;
        // Enabled again (an ambush switched off and on): the bonus does not pile up.
        ai.gameObject().SetActive(false);
        ai.gameObject().SetActive(true);
        ai.gameObject().SetActive(false);
        ai.gameObject().SetActive(true);
        EXPECT_NEAR(ai.walkSpeed, c.walk, 1e-5f) << c.kind << " at level " << c.level << ", enabled again";
    }
}

TEST_F(BehaviourTest, FiveBroldasCountToFiveAndASixthLeavesIt) {
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        level.Npc("Brolda" + std::to_string(i), engine::Vec3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f), 0.0f,
                  [](AI& a, NPCAttack&) { a.brolda = true; });
        // Read after each creation, with no frame between, so the list shows the count growing
        // step by step and then holding at 5.
        counts.push_back(engine::Prefs::GetInt(progress::keys::Broldanumber));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5}));
}

// The player is spawned before the ally, and the ally waits unfollowing, so the first accepted
// command in a test turns following on.
class AllyTest : public BehaviourTest {
protected:
    AllyTest() {
        level.Spawn(engine::Vec3(0.0f, 0.0f, 0.0f));
        ally = &level.Npc("Ally", engine::Vec3(2.0f, 0.0f, 0.0f), 0.0f, [](AI& a, NPCAttack&) {
            a.followOnUse = true;
            a.walkSpeed = 1.0f;
        });
        level.Run(1.0f);  // a command within 0.5 s of the start counts as a repeat
    }
    AI* ally = nullptr;
};

TEST_F(AllyTest, UsingAnAllyTwiceQuicklyTogglesOnceButCountsTowardsAJoke) {
    ally->jokeFx = NpcLevel::Clip("joke", 1.0f);
    ally->gameObject().SetActive(false);
    ally->gameObject().SetActive(true);  // the joke's length is read when enabled
    level.Run(0.5f);
    ally->CommandNPC();
    EXPECT_TRUE(ally->followPlayer);
    level.Run(0.2f);
    ally->CommandNPC();
    EXPECT_TRUE(ally->followPlayer) << "the second use within 0.5 s does not toggle";
    EXPECT_EQ(ally->jokeCount, 1);
    // Together with the 0.2 s before, this puts the third use 0.8 s after the first and 0.6 s
    // after the second, outside the 0.5 s window counted from either.
    level.Run(0.6f);
    ally->CommandNPC();
    EXPECT_FALSE(ally->followPlayer);
    EXPECT_EQ(ally->jokeCount, 0) << "a use after a pause starts the count again";
    // An ally told to stay takes the spot where it stands as its new post, not the one it was
    // placed at.
    EXPECT_EQ(ally->startPosition, ally->transform().position());
}

TEST_F(AllyTest, AFollowingAllyRunsToKeepUpAndStandsNearThePlayer) {
    ally->CommandNPC();
    ASSERT_TRUE(ally->followPlayer);
    // The player is carried 12 m away: beyond twice pickNextDestDist, the ally runs.
    level.walker->transform().SetPosition(engine::Vec3(0.0f, 1.0f, 12.0f));
    level.body->SetVelocity(engine::Vec3(0.0f));
    bool ran = false;
    bool stood = false;
    for (int f = 0; f < 400 && !stood; ++f) {
        level.world.RunFrame(NpcLevel::kStep);
        // Standing counts only once running has been seen, because the ally may have zero speed
        // before it sets off. The loop ends at the first stop after a run, or after 400 frames.
        if (ally->speedAmt == ally->runSpeed) ran = true;
        if (ran && ally->speedAmt == 0.0f) stood = true;
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(stood);
    EXPECT_LT(NpcLevel::Flat(*ally, level.walker->transform().position()), 2.5f + 0.3f);
}

}  // namespace
}  // namespace npc::test
