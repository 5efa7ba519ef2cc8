// The rescue and hunt objectives: where the child, Tovin and the page are placed, the hint near
// the child, the escape zone, and the level's bar: enemy fire on the child kills it and shows the
// lost screen, the player's hits wear the hunted character down, which hides and shows itself on
// its own timer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <set>
#include <vector>

#include "LevelFixture.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/level/ProgressBarFeed.h"
#include "game/level/ProgressBarScript.h"
#include "game/level/TovinPosition.h"
#include "game/level/kidinfo.h"
#include "game/level/kidposition.h"
#include "game/level/kidscape.h"
#include "game/level/pageposition.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace level::test {
namespace {

namespace keys = progress::keys;

// Placement draws over many seeds, each in a world of its own.
class PlacementTest : public game::test::GameTest {
protected:
    /// The index of the one active object among `spots` after the placing component ran, -1 if
    /// none or several are active.
    template <class Place>
    static int ActiveAfter(std::uint64_t seed, int count, Place place) {
        // A fresh world per call keeps the spots of one seed from being counted under another, and
        // the seed handed over in the options is what makes the draws differ.
        engine::World world(engine::World::Options{.seed = seed});
        std::vector<engine::GameObject*> spots;
        for (int i = 0; i < count; ++i) {
            spots.push_back(&world.CreateObject("Spot" + std::to_string(i)));
            // Every spot starts switched off, so a spot found active later was switched on by the
            // placing component.
            spots.back()->SetActive(false);
        }
        place(world, spots);
        // The placing may happen while `place` runs or only in the first frame, so the spots are
        // read after one whole frame.
        world.RunFrame(kStep);
        int active = -1;
        for (int i = 0; i < count; ++i) {
            if (!spots[static_cast<std::size_t>(i)]->activeSelf()) continue;
            // A second active spot ends the search with -1, the same answer as none, so either
            // fault appears as -1 in the set that Spread builds.
            if (active != -1) return -1;
            active = i;
        }
        return active;
    }
    // Collects the answers for seeds 1 to 60. Comparing the set for equality checks two things at
    // once: each expected index was drawn at least once, and no other answer, -1 included, ever
    // came up. With four evenly drawn spots, the chance of missing a given one is 0.75 to the
    // power 60, about 3 in 100 million.
    static std::set<int> Spread(int count, auto place) {
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) seen.insert(ActiveAfter(seed, count, place));
        return seen;
    }
};

TEST_F(PlacementTest, ExactlyOneChildOfTheFourComesOutAndEveryOneCan) {
    const auto place = [](engine::World& world, std::vector<engine::GameObject*>& spots) {
        engine::GameObject& holder = world.CreateObject("Kids");
        // The holder is off while the component is added, so all four references are in place
        // before SetActive(true) brings it to life.
        holder.SetActive(false);
        kidposition& k = holder.AddComponent<kidposition>();
        k.kid = spots[0];
        k.kid2 = spots[1];
        k.kid3 = spots[2];
        k.kid4 = spots[3];
        holder.SetActive(true);
    };
    EXPECT_EQ(Spread(4, place), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(PlacementTest, TovinStandsAtTheSecondSpotInLevelOneAndAnywhereElsewhere) {
    const auto place = [](engine::World& world, std::vector<engine::GameObject*>& spots) {
        // This object is active from the start and its list is filled after the component is
        // added. The expected results therefore hold only if the placing waits for the first frame
        // instead of happening inside AddComponent.
        TovinPosition& t = world.CreateObject("Tovins").AddComponent<TovinPosition>();
        for (engine::GameObject* spot : spots) t.Tovin.emplace_back(spot);
    };
    struct Case {
        int level, spots;
        std::set<int> expected;
    };
    const Case cases[] = {
        {1, 4, {1}},
        {2, 4, {0, 1, 2, 3}},
        {10, 3, {0, 1, 2}},
        {1, 1, {0}},  // a single spot in level 1 is used rather than reaching past the list
        {3, 0, {-1}},  // no spot: nobody comes out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.spots << " spots");
        // The level is a static value shared by every world, so it has to be set before Spread
        // runs its 60 worlds for this case.
        progress::UIStatic::intoLevel = c.level;
        EXPECT_EQ(Spread(c.spots, place), c.expected);
    }
}

TEST_F(PlacementTest, ThePageLiesFlatAtOneOfItsThreeSpots) {
    const std::array<engine::Vec3, 3> spots{engine::Vec3{24.105f, 11.374f, 0.0f},
                                            engine::Vec3{-12.56f, -15.94f, 0.0f},
                                            engine::Vec3{7.49f, 1.97f, -12.75f}};
    // Gathers which spots came up over 40 seeds; the comparison at the end needs all three of
    // them.
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::World world(engine::World::Options{.seed = seed});
        engine::GameObject& page = world.CreateObject("Page");
        page.AddComponent<pageposition>();
        world.RunFrame(kStep);
        const engine::Vec3 at = page.transform().position();
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            const engine::Vec3 d = at - spots[static_cast<std::size_t>(i)];
            // The squared distance must be under 1e-6, which means within 0.001 units. That
            // absorbs float rounding, and the spots lie so far apart that only one can match.
            if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-6f) found = i;
        }
        ASSERT_NE(found, -1) << "at " << at.x << ", " << at.y << ", " << at.z;
        seen.insert(found);
        const engine::Vec3 e = page.transform().eulerAngles();
        EXPECT_NEAR(e.x, 90.0f, 0.05f);
        EXPECT_NEAR(e.z, 0.0f, 0.05f);
        // At 90 degrees of pitch the yaw and roll share an axis; the page's facing is what counts.
        const engine::Vec3 up = page.transform().up();
        // With a pitch of 90 degrees forward points straight down and up lies in the horizontal
        // plane, so the direction of up shows the yaw without reading the ambiguous angles.
        const engine::Vec3 forward = page.transform().forward();
        EXPECT_NEAR(up.x, -1.0f, 1e-3f) << "the page's top points along -x";
        EXPECT_NEAR(forward.y, -1.0f, 1e-3f) << "its face looks down";
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// These tests call OnTriggerEnter themselves, so no physical contact has to be staged and the
// moment of each entry is known exactly.
class RescueTest : public LevelFixture {
protected:
    /// A body with a collider under `tag`, for the trigger volumes.
    engine::Collider& Body(const char* tag) {
        // Each call makes a new object. A test that needs the same body to enter twice has to keep
        // the returned reference.
        engine::GameObject& go = world.CreateObject(std::string("Body-") + tag);
        go.SetTag(tag);
        return go.AddComponent<engine::SphereCollider>();
    }
};

TEST_F(RescueTest, TheHintShowsForTenSecondsAfterEachEntryAndTheMarkerStays) {
    engine::GameObject& hint = Inactive("Info");
    engine::GameObject& marker = Inactive("Signal");
    kidinfo& volume = world.CreateObject("KidInfo").AddComponent<kidinfo>();
    volume.info = hint;
    volume.signal = marker;
    Frames(1);

    volume.OnTriggerEnter(Body("Player"));
    volume.OnTriggerEnter(Body("kid1"));
    EXPECT_FALSE(hint.activeSelf()) << "only the body tagged Player1 opens the hint";

    engine::Collider& player = Body("Player1");
    // Both hiding times further down are measured from this first entry.
    const double first = Now();
    volume.OnTriggerEnter(player);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(marker.activeSelf());
    // A condition that stays false turns RunUntil into a plain wait of 5 seconds of game time.
    RunUntil([] { return false; }, 5.0f);
    // The second entry comes about 5 seconds in, while the hint is still showing. It starts a
    // timer of its own and does not extend the first one.
    volume.OnTriggerEnter(player);
    const double hidden = RunUntil([&] { return !hint.activeSelf(); }, 12.0f);
    EXPECT_NEAR(hidden - first, 10.0, 2 * kStep) << "the first entry's timer hides it";
    hint.SetActive(true);  // shown by hand: the second timer hides it on its own time
    const double again = RunUntil([&] { return !hint.activeSelf(); }, 8.0f);
    // The second entry came at 5 seconds and its timer takes 10, so the hint goes again 15 seconds
    // after the first entry.
    EXPECT_NEAR(again - first, 15.0, 2 * kStep);
    EXPECT_TRUE(marker.activeSelf()) << "the marker stays";
}

TEST_F(RescueTest, TheChildReachingTheZoneIsRescuedAndParked) {
    engine::GameObject& child = world.CreateObject("Kid");
    child.SetTag("kid1");
    child.transform().SetPosition(engine::Vec3{3.0f, 0.0f, 4.0f});
    engine::NavMeshAgent& agent = child.AddComponent<engine::NavMeshAgent>();
    std::vector<engine::GameObject*> parts;
    // The parts are created in order as children 0 to 4 and all start active. The check below thus
    // shows that the last two were switched off and the first three left on.
    for (int i = 0; i < 5; ++i) parts.push_back(&world.CreateObject("Part" + std::to_string(i), &child.transform()));
    engine::Collider& body = child.AddComponent<engine::CapsuleCollider>();
    kidscape& zone = world.CreateObject("Escape").AddComponent<kidscape>();
    Frames(1);

    zone.OnTriggerEnter(Body("kid"));
    zone.OnTriggerEnter(Body("Player"));
    EXPECT_EQ(engine::Prefs::GetInt(keys::Kid), 0) << "a hit collider or the player is not the child";

    // No frame runs between this call and the checks, so the key, the agent, the position and the
    // parts must all have changed inside the handler.
    zone.OnTriggerEnter(body);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Kid), 1);
    EXPECT_FALSE(agent.enabled()) << "the child stops walking";
    const engine::Vec3 at = child.transform().position();
    EXPECT_EQ(at, (engine::Vec3{-27.0f, 0.0f, 143.0f}));
    const std::array<bool, 5> on{true, true, true, false, false};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i]->activeSelf(), on[i]);
    }
    EXPECT_EQ(engine::Prefs::GetInt(keys::GoldLevel), 0) << "the rescue pays nothing";
    EXPECT_EQ(engine::Prefs::GetInt(keys::EndLevel), 0) << "and decides nothing";
}

// This child has neither child objects nor a NavMeshAgent, so the zone must cope with both being
// absent and still record the rescue.
TEST_F(RescueTest, AChildWithoutFollowerPartsIsStillRescued) {
    engine::GameObject& child = world.CreateObject("Kid");
    child.SetTag("kid1");
    engine::Collider& body = child.AddComponent<engine::SphereCollider>();
    kidscape& zone = world.CreateObject("Escape").AddComponent<kidscape>();
    Frames(1);
    zone.OnTriggerEnter(body);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Kid), 1);
}

class BarTest : public LevelFixture {
protected:
    // The default initialisers of the members below have run by the time this body starts, so
    // `barObject` already exists here.
    BarTest() {
        fill = &barObject.AddComponent<engine::Image>();
        // A fill other than zero makes it visible that enabling the bar empties it.
        fill->fillAmount = 0.7f;
    }
    /// The bar comes alive (after its references are set).
    ProgressBarScript& Bar() {
        ProgressBarScript& bar = barObject.AddComponent<ProgressBarScript>();
        bar.lose = lose;
        Frames(1);
        return bar;
    }
    /// The child the bar kills: tagged "kid1", with its mind, damage and "die" clip.
    void Child() {
        engine::GameObject& kid = world.CreateObject("Kid");
        kid.SetTag("kid1");
        animation = &kid.AddComponent<engine::Animation>();
        animation->AddClip(engine::AnimationClips::Add(engine::AnimationClip{"die", 1.0f, engine::WrapMode::Default, {}}), "die");
        damage = &kid.AddComponent<npc::CharacterDamage>();
        // Starts well above zero, so that reading 0 later proves the full bar did the killing.
        damage->hitPoints = 100.0f;
        kid.AddComponent<npc::AI>();
    }

    engine::GameObject& barObject = world.CreateObject("DangerBar");
    engine::GameObject& lose = Inactive("Lose");
    engine::Image* fill = nullptr;
    engine::Animation* animation = nullptr;
    npc::CharacterDamage* damage = nullptr;
};

TEST_F(BarTest, ABarBecomesTheLevelsBarEmptyAndStopsBeingItWhenGone) {
    ProgressBarScript& bar = Bar();
    EXPECT_EQ(ProgressBarScript::Instance.get(), &bar);
    EXPECT_EQ(fill->fillAmount, 0.0f) << "every enabling starts empty";
    bar.UpdateDisplay(2.5f);
    EXPECT_EQ(fill->fillAmount, 1.0f) << "capped at a full bar";
    bar.ResetBar();
    EXPECT_EQ(fill->fillAmount, 0.0f);

    // Destruction is only complete once a frame has run, so Instance is read after Frames(1).
    world.Destroy(barObject);
    Frames(1);
    EXPECT_EQ(ProgressBarScript::Instance, nullptr);
    engine::GameObject& kidPart = world.CreateObject("Arm");
    kidPart.SetTag("kid");
    EnemyShotHit(kidPart);  // no bar in the level: nothing to feed, nothing fails
    PlayerWeaponHit(kidPart, 50.0f);
}

TEST_F(BarTest, TenEnemyHitsOnTheChildKillItAndTheLostScreenFollowsInOneAndAHalfSeconds) {
    Child();
    ProgressBarScript& bar = Bar();
    engine::GameObject& arm = world.CreateObject("Arm");
    arm.SetTag("kid");
    engine::GameObject& wall = world.CreateObject("Wall");
    // Each hit on a collider tagged "kid" adds 0.1, so nine hits bring the bar to 0.9 and the
    // tenth fills it. The wall carries no such tag and adds nothing.
    for (int i = 0; i < 9; ++i) EnemyShotHit(arm);
    EnemyShotHit(wall);
    // Three seconds is twice the delay of the lost screen, so a screen wrongly started by one of
    // these hits would have appeared by now.
    Seconds(3.0f);
    EXPECT_FALSE(lose.activeSelf()) << "nine hits leave the child alive";
    EXPECT_NEAR(bar.Value(), 0.9f, 1e-5f);

    EnemyShotHit(arm);
    const double tenth = Now();
    // The child is dead as soon as the tenth hit returns, with no frame in between. Only the lost
    // screen waits.
    EXPECT_EQ(damage->hitPoints, 0.0f);
    EXPECT_TRUE(damage->die);
    EXPECT_TRUE(animation->IsPlaying("die"));
    const double shown = RunUntil([&] { return lose.activeSelf(); }, 3.0f);
    EXPECT_NEAR(shown - tenth, 1.5, 2 * kStep);
}

TEST_F(BarTest, AFullBarHitAgainShowsTheLostScreenAgain) {
    Child();
    ProgressBarScript& bar = Bar();
    bar.AddValuekid(1.0f);
    RunUntil([&] { return lose.activeSelf(); }, 3.0f);
    ASSERT_TRUE(lose.activeSelf());
    // Hiding the screen by hand lets the next hit show that a bar already full starts a new delay
    // of 1.5 seconds.
    lose.SetActive(false);
    bar.AddValuekid(0.1f);
    const double hit = Now();
    const double shown = RunUntil([&] { return lose.activeSelf(); }, 3.0f);
    EXPECT_NEAR(shown - hit, 1.5, 2 * kStep);
}

TEST_F(BarTest, WithoutAChildTheFullBarStillShowsTheLostScreen) {
    ProgressBarScript& bar = Bar();
    bar.AddValuekid(1.0f);
    const double shown = RunUntil([&] { return lose.activeSelf(); }, 3.0f);
    EXPECT_TRUE(lose.activeSelf());
    // `shown` is absolute game time. Bar() ran one frame before the bar was filled, so the
    // expected moment is 1.5 s plus one step, about 1.517 s.
    EXPECT_NEAR(shown, 1.5 + kStep, 3 * kStep);
}

TEST_F(BarTest, HuntFactorFallsWithProgress) {
    // The values sit on both sides of each step: 0 and below give 0, 1 and 10 give 0.001, 11 and
    // 20 give 0.0001, 21 and 51 give 0.00001. The comparison is exact, without a tolerance.
    const std::pair<int, float> cases[] = {{-3, 0.0f},      {0, 0.0f},     {1, 0.001f},  {10, 0.001f},
                                           {11, 0.0001f},   {20, 0.0001f}, {21, 0.00001f}, {51, 0.00001f}};
    for (const auto& [unlock, factor] : cases) {
        SCOPED_TRACE(unlock);
        EXPECT_EQ(HuntFactor(unlock), factor);
    }
}

TEST_F(BarTest, ThePlayersHitsWearTheHuntedCharacterDownUntilItIsRemoved) {
    engine::GameObject& hunted = world.CreateObject("Zidozid");
    // The hits land on a tagged child part, while the object to be removed is its parent.
    engine::GameObject& part = world.CreateObject("Head", &hunted.transform());
    part.SetTag("Zidozid");
    // Switched off while the component is added, so `zidozid` is set before the bar is enabled and
    // can act on it.
    barObject.SetActive(false);
    ProgressBarScript& bar = barObject.AddComponent<ProgressBarScript>();
    bar.zidozid = hunted;
    barObject.SetActive(true);
    Frames(1);
    // A Ref compares equal to null once its object is destroyed, which a plain C++ reference
    // cannot show.
    const engine::Ref<engine::GameObject> huntedRef = hunted;

    engine::Prefs::SetInt(keys::LevelUnlock, 0);
    // With no level unlocked the factor is 0, so even 50 hits of 1000 damage add 50 x 1000 x 0 =
    // 0.
    for (int i = 0; i < 50; ++i) PlayerWeaponHit(part, 1000.0f);
    EXPECT_EQ(bar.Value(), 0.0f) << "before any progress the player's hits never count";

    engine::Prefs::SetInt(keys::LevelUnlock, 5);
    // An unlock of 5 gives the factor 0.001, so a hit of 100 damage adds 100 x 0.001 = 0.1.
    for (int i = 0; i < 9; ++i) PlayerWeaponHit(part, 100.0f);  // 9 x 0.1
    EXPECT_NEAR(bar.Value(), 0.9f, 1e-4f);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Zidozid), 0);
    PlayerWeaponHit(part, 100.0f);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Zidozid), 1);
    Frames(1);
    EXPECT_EQ(huntedRef, nullptr);

    // The key is cleared so that the value read after the next call must have been written by that
    // call.
    engine::Prefs::SetInt(keys::Zidozid, 0);
    bar.AddValue(0.1f);  // a full bar hit again: the key again, no second removal
    EXPECT_EQ(engine::Prefs::GetInt(keys::Zidozid), 1);
    Frames(1);
}

TEST_F(BarTest, TheHuntedCharacterHidesAtTheOriginAndComesBackOnTheSameTimer) {
    engine::GameObject& hunted = world.CreateObject("Zidozid");
    // Placed away from the origin, so the jump there on hiding can be seen.
    hunted.transform().SetPosition(engine::Vec3{5.0f, 1.0f, 5.0f});
    barObject.SetActive(false);
    ProgressBarScript& bar = barObject.AddComponent<ProgressBarScript>();
    bar.zidozid = hunted;
    // Taken before the bar is enabled, because enabling it starts the timer.
    const double start = Now();
    barObject.SetActive(true);
    const engine::Ref<engine::GameObject> ref = hunted;

    const double hid = RunUntil([&] { return !hunted.activeSelf(); }, 21.0f);
    const double n = hid - start;
    // The wait is drawn in whole seconds from 10 to 19. The margins allow for the frames on which
    // the change becomes visible.
    EXPECT_GE(n, 10.0 - kStep);
    EXPECT_LE(n, 19.0 + 2 * kStep);
    EXPECT_EQ(hunted.transform().position(), engine::Vec3{0.0f});
    const double back = RunUntil([&] { return hunted.activeSelf(); }, 21.0f);
    // Rounding removes the frame lag from the measured wait. If the character hid after 13.02 s,
    // the timer used 13, and it should return about 13 s after hiding.
    EXPECT_NEAR(back - hid, std::round(n), 2 * kStep) << "hidden for as long as it was shown";

    world.Destroy(hunted);
    // Two waits of the longest length take 38 seconds, so 45 are enough for the timer to come
    // round and meet the destroyed object.
    Seconds(45.0f);  // the timer finds it gone and ends
    EXPECT_EQ(ref, nullptr);
}

TEST_F(BarTest, NoHuntedCharacterNoTimer) {
    Bar();
    // Goes past the longest wait of 19 seconds, so a timer started without a hunted character
    // would have fired by now.
    Seconds(25.0f);
    EXPECT_FALSE(lose.activeSelf());
}

}  // namespace
}  // namespace level::test
