// Breakables, barrels, mines and the damage zone: breaking once with its gold, the blast's
// falloff, shield and push, the chain of barrels, and what a broken object hands back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/npc/AppleFall.h"
#include "game/npc/Blast.h"
#include "game/npc/BreakPieces.h"
#include "game/npc/DamageZone.h"
#include "game/npc/MineExplosion.h"
#include "game/weapons/OrvObjectPool.h"
#include "tests/game/npc/NpcFixture.h"

namespace npc::test {
namespace {

using engine::Prefs;
namespace keys = progress::keys;

// Breaks, shoots and blows up objects in a small world and checks the damage, gold and leftovers.
// ApplyDamage marks a breakable as broken or a barrel as detonated at once, but the results come
// later: the broken object is gone after a frame, and a barrel's blast arrives after a delay of
// 0.2 s. The tests therefore check flags directly after the hit, then run Frames or Seconds before
// looking at the rest. Objects that may be destroyed are watched through an engine::Ref taken
// beforehand, which tests false once they are gone.
class BlastTest : public NpcFixture {
protected:
    /// A chair on the world layer (or another), whole until it breaks.
    BreakableObject& MakeChair(const std::string& name, engine::Vec3 at, int layer = layers::kWorld) {
        engine::GameObject& chair = world.CreateObject(name);
        chair.SetLayer(layer);
        chair.transform().SetPosition(at);
        chair.AddComponent<engine::BoxCollider>();
        auto& breakable = chair.AddComponent<BreakableObject>();
        breakable.sloMoKillChance = 0.0f;
        // Passes the new position to physics now, since tests may hit the object before a frame
        // has run.
        engine::Physics::SyncTransforms();
        return breakable;
    }
    /// A crate with a body, for the blast's push.
    engine::Rigidbody& MakeCrate(const std::string& name, engine::Vec3 at) {
        engine::GameObject& crate = world.CreateObject(name);
        crate.transform().SetPosition(at);
        crate.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
        auto& body = crate.AddComponent<engine::Rigidbody>();
        // With gravity off and no other force at work, any velocity the crate shows comes from the
        // blast.
        body.useGravity = false;
        body.mass = 2.0f;
        engine::Physics::SyncTransforms();
        return body;
    }
};

TEST_F(BlastTest, ABreakableBreaksOnceWhenItsFiftyPointsAreGone) {
    BreakableObject& chair = MakeChair("Chair", engine::Vec3(0.0f));
    EXPECT_FLOAT_EQ(chair.hitPoints, 50.0f) << "whatever the scene said";
    engine::Ref<engine::GameObject> object{chair.gameObject()};
    // Leaves 20 of the 50 points, so the second hit of 30 is the one that breaks the chair.
    chair.ApplyDamage(30.0f, false);
    EXPECT_FALSE(chair.broken);
    chair.ApplyDamage(30.0f, false);
    EXPECT_TRUE(chair.broken);
    // Taken after the break, so it already holds the reward; a second payment would raise it.
    const int gold = Store(keys::GoldLevel);
    chair.ApplyDamage(30.0f, false);
    EXPECT_EQ(Store(keys::GoldLevel), gold) << "a third hit does nothing";
    // The chair is removed only when a frame runs, which is why it could still be hit and read
    // above.
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(BlastTest, BreakingPaysGoldInTimedLevelsOnlyOnThePopUpOfWhoBrokeIt) {
    struct Case {
        const char* what;
        const char* modeKey;  // set to 1, or null for a story level
        bool robot;
        bool byNpc;
        bool pays;
    };
    const std::vector<Case> cases = {
        {"story level, the player", nullptr, false, false, true},
        {"story level, an NPC", nullptr, false, true, true},
        {"free mode", "FREEMODE", false, false, false},
        {"survival", "SurvivalMode", false, false, false},
        {"after the level was decided", "EndLevel", false, false, false},
        {"a robot's breakable", nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        // Clears what the last case stored, so its mode flag does not carry over and the gold read
        // below was earned by this chair alone.
        game::test::FreshStart();
        if (c.modeKey != nullptr) Prefs::SetInt(c.modeKey, 1);
        // Both pop-ups start hidden, so an active one below was shown by this break.
        fps->Score->SetActive(false);
        fps->ScoreBrolda->SetActive(false);
        BreakableObject& chair = MakeChair(c.what, engine::Vec3(0.0f));
        chair.robot = c.robot;
        chair.ApplyDamage(50.0f, c.byNpc);
        const int gold = Store(keys::GoldLevel);
        if (c.pays) {
            // The amount is drawn at random from three values, so the test accepts each of them
            // and then checks that the pop-up names the one actually paid.
            EXPECT_TRUE(gold == 50 || gold == 100 || gold == 150) << c.what << ": " << gold;
            engine::Text* text = c.byNpc ? broldaPopupText : popupText;
            EXPECT_EQ(text->text, "+" + std::to_string(gold)) << c.what;
            EXPECT_TRUE((c.byNpc ? fps->ScoreBrolda : fps->Score)->activeSelf()) << c.what;
            EXPECT_FALSE((c.byNpc ? fps->Score : fps->ScoreBrolda)->activeSelf()) << c.what;
        } else {
            EXPECT_EQ(gold, 0) << c.what;
        }
        // Lets the broken chair disappear before the next one is made at the same place.
        Frames(1);
    }
}

TEST_F(BlastTest, TheThreeRewardsComeWithEqualChance) {
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        Prefs::SetInt(keys::GoldLevel, 0);
        MakeChair("Chair", engine::Vec3(0.0f)).ApplyDamage(60.0f, false);
        // Maps the reward to its slot: 50 gives 0, 100 gives 1 and 150 gives 2. The gold is set to
        // zero before each break, so the stored sum is a single reward.
        seen[Store(keys::GoldLevel) / 50 - 1] += 1;
        Frames(1);
    }
    // 300 breaks give about 100 of each with a spread of roughly 8, so a fair draw very rarely
    // falls to 70.
    for (int count : seen) EXPECT_GT(count, 70) << "each of +50, +100, +150 about a third of the time";
}

TEST_F(BlastTest, ABrokenObjectHandsItsMarksBackToThePoolAndFallsApart) {
    engine::GameObject& poolObject = world.CreateObject("ObjectPool");
    auto& pool = poolObject.AddComponent<weapons::OrvObjectPool>();
    engine::GameObject& markTemplate = world.CreateTemplate("Mark");
    weapons::MultiDimensionalPool entry;
    entry.prefab = markTemplate;
    entry.poolSize = 2;
    pool.objRegistry.push_back(entry);
    // A frame runs between registering the entry and asking for a mark, giving the pool the chance
    // to set itself up.
    Frames(1);
    BreakableObject& chair = MakeChair("Chair", engine::Vec3(0.0f));
    engine::GameObject& pieces = world.CreateObject("Pieces", &chair.transform());
    for (float x : {-0.2f, 0.2f}) {
        engine::GameObject& piece = world.CreateObject("Piece", &pieces.transform());
        piece.transform().SetLocalPosition(engine::Vec3(x, 0.0f, 0.0f));
        piece.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
        piece.AddComponent<engine::Rigidbody>();
    }
    pieces.SetActive(false);
    chair.gameObject().AddComponent<BreakPieces>().pieces = pieces;
    engine::GameObject* mark = pool.SpawnPooledObj(0, engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
    ASSERT_NE(mark, nullptr);
    // As a child of the chair the mark would be destroyed along with it, unless breaking first
    // gives it back to the pool.
    mark->transform().SetParent(&chair.transform());
    engine::Ref<engine::GameObject> markRef{mark};

    chair.ApplyDamage(100.0f, false);
    Frames(1);
    ASSERT_TRUE(markRef) << "the mark outlives the chair";
    EXPECT_FALSE(markRef->activeSelf());
    EXPECT_EQ(markRef->transform().parent(), &poolObject.transform());
    EXPECT_TRUE(pieces.activeInHierarchy()) << "the pieces stay in the level";
    // The pieces were children of the chair too. They must be detached, not just switched on, to
    // survive its removal.
    EXPECT_EQ(pieces.transform().parent(), nullptr);
}

TEST_F(BlastTest, DamageFallsOffWithDistanceAndBelowOnePointIsNotDealt) {
    struct Case {
        float distance;
        float expected;
    };
    // The falloff is linear, 200 x (1 - distance / 7): half the radius gives half the damage, and
    // 6.98 m leaves about 0.57. At the edge and beyond the result is 0, never negative.
    for (const Case& c : std::vector<Case>{{0.0f, 200.0f}, {3.5f, 100.0f}, {6.98f, 200.0f * (0.02f / 7.0f)},
                                           {7.0f, 0.0f}, {9.0f, 0.0f}}) {
        EXPECT_NEAR(BlastDamageAt(200.0f, 7.0f, c.distance), c.expected, 1e-3f) << c.distance << " m";
    }
    EXPECT_FLOAT_EQ(BlastDamageAt(200.0f, 0.0f, 0.0f), 0.0f) << "a blast of no radius reaches nothing";

    // A robot (unscaled damage) 3.5 m off takes 100; one at 6.98 m takes nothing but is pushed.
    ExplosiveObject& barrel = MakeBarrel("Barrel", engine::Vec3(0.0f));
    Npc mid = MakeNpc("Mid", engine::Vec3(3.5f, 0.0f, 0.0f), 300.0f, 0);
    mid.damage->robot = true;
    // About 0.57 points would reach this one, which is under the minimum of one, so its 300 must
    // stay untouched.
    Npc edge = MakeNpc("Edge", engine::Vec3(0.0f, 0.0f, 6.98f), 300.0f, 0);
    edge.damage->robot = true;
    engine::Rigidbody& crate = MakeCrate("Crate", engine::Vec3(-6.9f, 0.0f, 0.0f));
    barrel.ApplyDamage(100.0f);
    // Slightly longer than the barrel's 0.2 s delay, so the blast has happened but little else
    // has.
    Seconds(0.25f);
    EXPECT_NEAR(mid.damage->hitPoints, 200.0f, 0.5f);
    EXPECT_FLOAT_EQ(edge.damage->hitPoints, 300.0f);
    EXPECT_LT(crate.velocity().x, 0.0f) << "pushed away, however little";
}

TEST_F(BlastTest, AWallOnTheShieldLayersSparesWhatStandsBehindIt) {
    ExplosiveObject& barrel = MakeBarrel("Barrel", engine::Vec3(0.0f));
    // Layer 9 alone counts as shielding here, and the wall below is put on it.
    barrel.obstructionMask = layers::MaskOf(9);
    engine::GameObject& wall = world.CreateObject("Wall");
    wall.SetLayer(9);
    wall.transform().SetPosition(engine::Vec3(2.0f, 0.5f, 0.0f));
    wall.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.2f, 3.0f, 3.0f);
    Npc hidden = MakeNpc("Hidden", engine::Vec3(3.0f, 0.0f, 0.0f), 300.0f, 0);
    hidden.damage->robot = true;
    // The counterpart to the hidden NPC: the same 3 m from the barrel, on the side without a wall,
    // so a difference between them comes from the shield.
    Npc open = MakeNpc("Open", engine::Vec3(-3.0f, 0.0f, 0.0f), 300.0f, 0);
    open.damage->robot = true;
    engine::Physics::SyncTransforms();
    barrel.ApplyDamage(200.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(hidden.damage->hitPoints, 300.0f);
    EXPECT_LT(open.damage->hitPoints, 300.0f);
}

TEST_F(BlastTest, ABarrelSetsOffTheNextAfterItsOwnDelay) {
    ExplosiveObject& first = MakeBarrel("First", engine::Vec3(0.0f));
    ExplosiveObject& second = MakeBarrel("Second", engine::Vec3(2.0f, 0.0f, 0.0f));
    // Beyond the first barrel's 7 m but 6 m from the second, where 200 x (1 - 6 / 7) leaves about
    // 29 points. Damage here can only come from the second blast.
    Npc far = MakeNpc("Far", engine::Vec3(8.0f, 0.0f, 0.0f), 300.0f, 0);
    far.damage->robot = true;
    first.ApplyDamage(100.0f);
    EXPECT_TRUE(first.detonated);
    // The first blast falls at 0.2 s and the second at about 0.4 s. The checks at 0.1, 0.25, 0.35
    // and 0.45 s lie on either side of both.
    Seconds(0.1f);
    EXPECT_FALSE(second.detonated);
    Seconds(0.15f);
    EXPECT_TRUE(second.detonated) << "the first blast set it off";
    EXPECT_FLOAT_EQ(far.damage->hitPoints, 300.0f) << "the second waits its own 0.2 s";
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(far.damage->hitPoints, 300.0f);
    Seconds(0.1f);
    EXPECT_LT(far.damage->hitPoints, 300.0f) << "8 m from the first, 6 m from the second";
}

TEST_F(BlastTest, ABodyPartCaughtInABlastKillsItsNpc) {
    ExplosiveObject& barrel = MakeBarrel("Barrel", engine::Vec3(0.0f));
    Npc zombie = MakeNpc("Zombie", engine::Vec3(2.0f, 0.0f, 0.0f), 100.0f);
    zombie.damage->robot = true;  // unscaled: only the parts' 10000 can kill it
    barrel.ApplyDamage(100.0f);
    Seconds(0.25f);
    EXPECT_LE(zombie.damage->hitPoints, 0.0f);
    EXPECT_TRUE(zombie.damage->ragdollActive);
    EXPECT_TRUE(zombie.damage->explosionCheck);
}

TEST_F(BlastTest, AMineGoesOffUnderAFootOrAnyHitOnce) {
    auto makeMine = [&](const std::string& name, engine::Vec3 at) -> MineExplosion& {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.5f;
        auto& mine = go.AddComponent<MineExplosion>();
        mine.radius = 4.0f;
        mine.blastMask = layers::MaskOf(layers::kWorld, layers::kNpcBody);
        engine::Physics::SyncTransforms();
        return mine;
    };
    MineExplosion& stepped = makeMine("Stepped", engine::Vec3(0.0f));
    // At 3 m the walker is inside the 4 m blast but outside the 0.5 m trigger, so being within
    // blast range must not set the mine off.
    Npc walker = MakeNpc("Walker", engine::Vec3(0.0f, 0.0f, 3.0f), 1000.0f);
    walker.damage->robot = true;
    Frames(2);
    EXPECT_FALSE(stepped.triggered);
    walker.root->transform().SetPosition(engine::Vec3(0.0f));
    Frames(2);
    EXPECT_TRUE(stepped.triggered);
    EXPECT_TRUE(stepped.detonated);
    // Being detonated is only the start; the damage follows after a delay, as with the barrels.
    Seconds(0.3f);
    EXPECT_LE(walker.damage->hitPoints, 0.0f);

    MineExplosion& shot = makeMine("Shot", engine::Vec3(20.0f, 0.0f, 0.0f));
    shot.ApplyDamage(0.5f);
    EXPECT_TRUE(shot.detonated) << "any damage sets it off";
    // Both ways of setting a mine off mark it detonated, but only a foot on the trigger marks it
    // triggered.
    EXPECT_FALSE(shot.triggered);
}

TEST_F(BlastTest, TheDamageZoneSmashesBreakablesOnTheWorldLayerOnly) {
    engine::GameObject& zone = world.CreateObject("Zone");
    zone.AddComponent<engine::BoxCollider>().isTrigger = true;
    zone.GetComponent<engine::BoxCollider>()->size = engine::Vec3(4.0f);
    // The chairs have no rigidbody, so the zone brings the one in each pair that meets.
    zone.AddComponent<engine::Rigidbody>().isKinematic = true;
    zone.AddComponent<DamageZone>();
    // Both start 6 m out, clear of a zone that reaches 2 m to each side. Moving them in later
    // makes each an entry, and the layer is what sets them apart.
    BreakableObject& table = MakeChair("Table", engine::Vec3(6.0f, 0.0f, 0.0f));
    BreakableObject& shelf = MakeChair("Shelf", engine::Vec3(-6.0f, 0.0f, 0.0f), layers::kBreakable);
    Frames(2);
    engine::Ref<engine::GameObject> tableObject{table.gameObject()};
    table.transform().SetPosition(engine::Vec3(0.5f, 0.0f, 0.0f));
    shelf.transform().SetPosition(engine::Vec3(-0.5f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(tableObject) << "the table broke and is gone";
    EXPECT_FALSE(shelf.broken);
}

TEST_F(BlastTest, AnAppleDropsWhenHit) {
    engine::GameObject& apple = world.CreateObject("Apple");
    apple.transform().SetPosition(engine::Vec3(0.0f, 3.0f, 0.0f));
    apple.AddComponent<engine::SphereCollider>().radius = 0.1f;
    auto& body = apple.AddComponent<engine::Rigidbody>();
    // Holds the apple at 3 m against gravity, which the check after three frames confirms before
    // the hit.
    body.isKinematic = true;
    auto& fall = apple.AddComponent<AppleFall>();
    Frames(3);
    EXPECT_FLOAT_EQ(apple.transform().position().y, 3.0f);
    fall.ApplyDamage(1.0f);
    Frames(10);
    EXPECT_LT(apple.transform().position().y, 3.0f);
}

}  // namespace
}  // namespace npc::test

namespace npc::test {
namespace {

TEST_F(BlastTest, ABlastWakesTovinAndMakesHimReactInsteadOfHurtingHim) {
    Npc tovin = MakeNpc("Tovin", engine::Vec3(2.0f, 0.0f, 0.0f), 100.0f);
    engine::GameObject& scream = world.CreateObject("Scream", &tovin.root->transform());
    scream.SetActive(false);
    // The parts share one scream object, so whichever the blast reaches can switch it on.
    for (LocationDamage* part : tovin.parts) {
        part->tovin = true;
        part->scream = scream;
    }
    tovin.ai->tovin = true;
    // Switched off beforehand, so that finding it enabled later proves the blast did it.
    tovin.ai->SetEnabled(false);
    ExplosiveObject& barrel = MakeBarrel("Barrel", engine::Vec3(0.0f));
    barrel.ApplyDamage(100.0f);
    Seconds(0.25f);
    EXPECT_TRUE(tovin.ai->enabled()) << "the blast wakes him";
    EXPECT_TRUE(scream.activeSelf());
    EXPECT_TRUE(tovin.parts[0]->screamState);
    EXPECT_FLOAT_EQ(tovin.damage->hitPoints, 100.0f);
    EXPECT_FALSE(tovin.parts[0]->gameObject().GetComponent<engine::Collider>()->enabled())
        << "a part that reacted lets shots through for 3 s";
    // Runs past the 3 s for which the part's collider stays off, after which it must take hits
    // again.
    Seconds(3.1f);
    EXPECT_TRUE(tovin.parts[0]->gameObject().GetComponent<engine::Collider>()->enabled());
}

TEST_F(BlastTest, ReEnablingAnNpcRestoresItsHitPointsWithoutCountingItsBodiesTwice) {
    Npc npc = MakeNpc("Zombie", engine::Vec3(0.0f), 100.0f);
    npc.damage->robot = true;
    // Takes the unscaled 30 points, leaving 70, so the 100 read after re-enabling is a real
    // restore and not an untouched value.
    PlayerShot(*npc.damage, 30.0f);
    npc.root->SetActive(false);
    npc.root->SetActive(true);
    EXPECT_FLOAT_EQ(npc.damage->hitPoints, 100.0f);
    // Enabling gathers the bodies again, so the list must not be appended to: a second pass over
    // the same three would make six.
    EXPECT_EQ(npc.damage->bodies.size(), 3u);
}

}  // namespace
}  // namespace npc::test
