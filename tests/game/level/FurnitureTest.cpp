// Openable furniture in the House as the game builds it: every piece of the furniture set used
// twice (its clip on its parent, its sounds, its one-second lock-out), the pieces that only open,
// the remote control's screens, and the player's use action reaching a piece through the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/opencommode.h"
#include "game/level/opendoor.h"
#include "tests/support/GameTest.h"

namespace level {
namespace {

// The fixed length of a frame. Waits are turned into whole frames of this size, so the tests run
// the same on a fast or slow machine.
constexpr float kStep = 1.0f / 60.0f;

// Loads the real House scene from the game's content, so these tests check scene data, clip names
// and scripts together. A test finds a piece by its path, uses it, then reads the clips, collider
// and sounds that result.
class FurnitureTest : public game::test::GameTest {
protected:
    FurnitureTest() {
        // Load hands back a value when something went wrong, so an empty result is the good case.
        EXPECT_FALSE(content.Load().has_value());
        // The scenes must be registered with the world before one of them can be loaded by its
        // name.
        content.RegisterScenes(world);
        EXPECT_TRUE(world.LoadSceneNow("House"));
        // Twelve frames let the loaded scene settle before a test touches a piece.
        Run(0.2f);
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame. Without it, 1.1 s could come out a shade
        // under 66 steps in float arithmetic and be cut to 65.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.RunFrame(kStep);
    }
    // The path must name an object in the loaded House. The message carries the path, so a piece
    // moved in the scene shows up by name.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = engine::io::FindByPath(world, path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    /// The pooled furniture sounds started since the last call (the mixer records them in the
    /// frame's audio pass, so one frame runs first): clip names, "@1" for those at full volume.
    std::vector<std::string> NewSounds() {
        world.RunFrame(kStep);
        std::vector<std::string> out;
        const auto& started = audio.started();
        // The index is kept between calls, so a sound is reported once. Calling this after every
        // use also clears the record for the next one.
        for (; seen_ < started.size(); ++seen_) {
            const engine::SoundEvent& e = started[seen_];
            // Matching at position 0 tests for a prefix. Sounds from other sources are left out of
            // the result but still passed over, so they do not come up again later.
            if (e.sourcePath.rfind("ObjectPool/", 0) != 0) continue;
            // A drawerOpen started at volume 1 is reported as drawerOpen@1, at a lower volume as
            // plain drawerOpen. The tests can thus tell the two apart without naming a volume.
            out.push_back(e.clip + (e.volume == 1.0f ? "@1" : ""));
        }
        return out;
    }
    // The collider is the visible sign of the lock-out: a piece switches it off when used and on
    // again a second later. The piece must have one.
    static bool ColliderOn(const engine::GameObject& piece) {
        return piece.GetComponent<engine::Collider>()->enabled();
    }

    // Declared first because the subsystems below are created inside it by their initialisers,
    // which run in the order of declaration.
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::AnimationSystem& animation = world.AddSubsystem<engine::AnimationSystem>();
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::io::Content content{engine::io::Content::DefaultRoot()};
    // Index of the first entry in the mixer's list that NewSounds has not looked at yet.
    std::size_t seen_ = 0;
};

// The clip names are listed because they follow no single pattern: HRK_Commode_001 plays
// HRK_Commode_Open01, while HRK_Closet_002 plays closet2open.
struct PieceCase {
    const char* path;        ///< under "Furniture/"
    const char* openClip;    ///< played on the parent by the first use
    const char* closeClip;   ///< by the second; empty for a piece that only opens
};

TEST_F(FurnitureTest, EveryPieceOpensAndClosesWithItsClipSoundsAndLockOut) {
    const std::vector<PieceCase> cases = {
        {"Commode/HRK_Commode_001", "HRK_Commode_Open01", "HRK_Commode_Close01"},
        {"Commode/HRK_Commode_002", "HRK_Commode_Open02", "HRK_Commode_Close02"},
        {"Commode/HRK_Commode_003", "HRK_Commode_Open03", "HRK_Commode_Close03"},
        {"BedSideTable/HRK_BedSideTable_001", "HRK_BedsideTable_Open", "HRK_BedsideTable_Close"},
        {"BedSideTableTwo/HRK_BedSideTableTwo_001", "HRK_BedsideTable2up_Open", "HRK_BedsideTable2up_Close"},
        {"BedSideTableTwo/HRK_BedSideTableTwo_002", "HRK_BedsideTable2down_Open", "HRK_BedsideTable2down_Close"},
        {"CabinetDoors/DoorCabinet01", "Cabinetrightopen", "Cabinetrightclose"},
        {"CabinetDoors/DoorCabinet02", "Cabinetleftopen", "Cabinetleftclose"},
        {"Closet2/HRK_Closet_002", "closet2open", "closet2close"},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject& piece = Object(std::string("Furniture/") + c.path);
        auto* commode = piece.GetComponent<opencommode>();
        ASSERT_NE(commode, nullptr);
        // The clips sit on the parent, so a piece moved to another parent in the scene would lose
        // its movement.
        auto* clips = piece.transform().parent()->gameObject().GetComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);

        // The use is called directly, without the player's view, so the loop tests the piece
        // alone.
        commode->PickUpItem();
        EXPECT_TRUE(commode->open);
        EXPECT_TRUE(clips->IsPlaying(c.openClip));
        EXPECT_FALSE(ColliderOn(piece));
        // The whole list is compared, so the order counts as well: the drawer's own sound first,
        // then the creak.
        EXPECT_EQ(NewSounds(), (std::vector<std::string>{"drawerOpen", "furnitureCreak"}));
        // Together with the frame NewSounds has run, this makes 67 frames, about 1.12 s, which is
        // just past the one-second lock-out.
        Run(1.1f);
        EXPECT_TRUE(ColliderOn(piece)) << "the lock-out lasts one second";

        commode->PickUpItem();
        EXPECT_FALSE(commode->open);
        EXPECT_TRUE(clips->IsPlaying(c.closeClip));
        EXPECT_FALSE(ColliderOn(piece));
        EXPECT_EQ(NewSounds(), (std::vector<std::string>{"drawerClose", "furnitureCreak"}));
        Run(1.1f);
        EXPECT_TRUE(ColliderOn(piece));
    }
    // Checked once after the loop, so a problem logged by any of the nine pieces fails the test.
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_F(FurnitureTest, TheBookAndTheFirstClosetOpenOnceAndTheClosetLeavesTheUseAction) {
    engine::GameObject& book = Object("Furniture/Bookcase/book_open");
    book.GetComponent<opencommode>()->PickUpItem();
    EXPECT_TRUE(book.transform().parent()->gameObject().GetComponent<engine::Animation>()->IsPlaying("Library"));
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"drawerOpen"}));
    Run(1.1f);
    // The first lock-out has run out by now, so the silence that follows comes from the book being
    // open already and not from a piece still locked.
    book.GetComponent<opencommode>()->PickUpItem();
    EXPECT_EQ(NewSounds(), std::vector<std::string>{}) << "an open book does nothing more";
    EXPECT_TRUE(ColliderOn(book)) << "and starts no lock-out";

    engine::GameObject& closet = Object("Furniture/Closet/HRK_Closet_001");
    closet.GetComponent<opencommode>()->PickUpItem();
    EXPECT_TRUE(closet.GetComponent<opencommode>()->open);
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"drawerOpen@1", "furnitureCreak"}));
    // Losing its tag takes the closet out of the player's use action. The second use below still
    // reaches it because it is called directly.
    EXPECT_EQ(closet.tag(), "Untagged");
    Run(1.1f);
    closet.GetComponent<opencommode>()->PickUpItem();
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"furnitureCreak"})) << "only the rattle stays";
    EXPECT_TRUE(ColliderOn(closet));
}

TEST_F(FurnitureTest, TheRemoteControlSwapsItsScreensAndIsSilentSwitchingBack) {
    engine::GameObject& remote = Object("Furniture/TvTable/LogHouse_RemoteControl");
    engine::GameObject& on = Object("Furniture/TvTable/LogHouse_RemoteControl/ScreenOn");
    // Both screens are found by path even though one of them starts inactive, so the lookup has to
    // include inactive children.
    engine::GameObject& off = Object("Furniture/TvTable/LogHouse_RemoteControl/ScreenOff");
    // The starting state is asserted first; if ScreenOn were already active, the first swap would
    // prove nothing.
    ASSERT_FALSE(on.activeSelf());
    remote.GetComponent<opencommode>()->PickUpItem();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"drawerOpen"}));
    Run(1.1f);
    remote.GetComponent<opencommode>()->PickUpItem();
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_EQ(NewSounds(), std::vector<std::string>{});
}

TEST_F(FurnitureTest, APieceOfNoKnownNameDoesNothing) {
    // A piece chooses its behaviour by its object's name. The commodes used above end at 003, so
    // 004 looks right but matches nothing.
    engine::GameObject& stray = world.CreateObject("HRK_Commode_004");
    stray.AddComponent<engine::BoxCollider>();
    auto& commode = stray.AddComponent<opencommode>();
    // Real sounds are assigned so that the silence checked below comes from the unknown name and
    // not from empty sound fields.
    commode.pickupSound = commode.fullSound = Object("Furniture/Commode/HRK_Commode_001").GetComponent<opencommode>()->pickupSound;
    commode.PickUpItem();
    EXPECT_FALSE(commode.open);
    EXPECT_TRUE(ColliderOn(stray));
    EXPECT_EQ(NewSounds(), std::vector<std::string>{});
}

TEST_F(FurnitureTest, ADoorLockedBothWaysRattlesTwiceAtOnce) {
    auto* door = Object("Furniture/LockedDoorFrame/LockedDoor").GetComponent<opendoor>();
    // A key lock or a code lock gives one rattle by itself, and both together give two, so the two
    // locks are checked independently rather than one hiding the other.
    for (const auto& [key, code, rattles] : {std::tuple{true, false, 1}, {false, true, 1}, {true, true, 2}}) {
        door->key = key;
        door->code = code;
        door->PickUpItem();
        // The count constructor builds the expected list: 2 gives doorLocked twice. Both must
        // appear in the same frame, since NewSounds runs just one.
        EXPECT_EQ(NewSounds(), std::vector<std::string>(static_cast<std::size_t>(rattles), "doorLocked"));
        EXPECT_FALSE(door->open);
    }
}

TEST_F(FurnitureTest, TheUseKeyOpensThePieceTheViewRestsOnWithinReach) {
    engine::GameObject& player = Object("Player");
    auto* door = Object("Furniture/DoorFrame/Door").GetComponent<opendoor>();
    // The door's leaf spans its frame, 0.45 m each side of the frame's middle, in a wall that runs
    // east-west: the player stands south of it, looking north (the view's start) at the leaf.
    const engine::Vec3 frame = Object("Furniture/DoorFrame").transform().position();
    // The far distance comes first on purpose. The near one opens the door, and a door already
    // open would spoil the check that 4 m is out of reach.
    for (const auto& [distance, opens] : {std::pair{4.0f, false}, {1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << distance << " m away");
        player.transform().SetPosition(frame + engine::Vec3(0.0f, 1.0f, -distance));
        player.transform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The player has just been moved, so a frame passes before the press and the view is up to
        // date when the key goes down.
        world.RunFrame(kStep);
        input.SetButton("Use", true);
        world.RunFrame(kStep);
        // The key is released and another frame run, so the next distance begins with a fresh
        // press.
        input.SetButton("Use", false);
        world.RunFrame(kStep);
        EXPECT_EQ(door->open, opens);
    }
}

}  // namespace
}  // namespace level
