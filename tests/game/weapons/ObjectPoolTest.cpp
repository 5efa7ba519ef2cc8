// The level's object pool: copies made at start, handed out cyclically (the next slot even when
// it is still in use), destroyed copies skipped, bad indices and empty entries answered with none,
// recycling; and the positional one-shot sounds played on pooled copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

// Runs the object pool in a small level, from filling it at start through handing copies out to
// taking them back, and then the positional sounds that rely on it. A test describes its entries
// with Entry, which only collects them, and StartPool then hands the list to a new pool component
// and lets it start. Entries must therefore be added before StartPool. Time moves only through
// Frame, which the tests call when a destruction or a sound's end has to take effect.
constexpr float kStep = 0.02f;

/// A level with a physics world, the player's body found through the main camera, and a pool
/// object at (5, 0, 0) whose registry the test fills before it starts.
class ObjectPoolTest : public game::test::GameTest {
protected:
    // Runs after the member initialisers, so the world, the physics and the pool object already
    // exist. The pool component itself is left to StartPool, which lets a test check behaviour
    // with no pool at all.
    ObjectPoolTest() {
        engine::GameObject& playerObj = world.CreateObject("Player");
        playerCapsule = &playerObj.AddComponent<engine::CapsuleCollider>();
        playerObj.AddComponent<player::FPSRigidBodyWalker>();
        engine::GameObject& camera = world.CreateObject("Main Camera", &playerObj.transform());
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // Scene values are in place before the camera control comes alive.
        camera.SetActive(false);
        // The camera control is added while its object is switched off and gets its player before
        // the object is switched on again. The pool finds the player's capsule by this route, as
        // the first test checks.
        camera.AddComponent<player::CameraControl>().playerObj = playerObj;
        camera.SetActive(true);
        poolObj.transform().SetPosition(engine::Vec3(5.0f, 0.0f, 0.0f));
    }

    /// A template with a box collider.
    engine::GameObject& Template(const std::string& name) {
        engine::GameObject& t = world.CreateTemplate(name);
        t.AddComponent<engine::BoxCollider>();
        return t;
    }
    /// Adds an entry to the registry.
    void Entry(engine::GameObject* prefab, int size, bool ignorePlayer = false) {
        MultiDimensionalPool entry;
        entry.prefab = prefab;
        entry.poolSize = size;
        entry.ignorePlayerCollision = ignorePlayer;
        registry.push_back(entry);
    }
    /// Adds the pool with the registry so far; it comes alive and starts.
    OrvObjectPool& StartPool() {
        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        pool.objRegistry = registry;
        world.FlushStarts();
        return pool;
    }
    void Frame() { world.RunFrame(kStep); }

    // Declared first because the members below are created in it: members are initialised in order
    // of declaration and destroyed in reverse, so the world outlives the references to its
    // objects.
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::CapsuleCollider* playerCapsule = nullptr;
    engine::GameObject& poolObj = world.CreateObject("Pool");
    std::vector<MultiDimensionalPool> registry;
};

TEST_F(ObjectPoolTest, StartMakesEachEntrysInactiveCopiesUnderThePool) {
    engine::GameObject& shell = Template("Shell");
    engine::GameObject& arrow = Template("Arrow");
    // The child gives each arrow copy a second collider below its root, so a pool that handled
    // only the root's box collider would fail the check on ignored collisions.
    engine::GameObject& tip = world.CreateObject("Tip", &arrow.transform());
    tip.AddComponent<engine::SphereCollider>();
    Entry(&shell, 3);
    Entry(nullptr, 2);  // no template: stays empty
    Entry(&arrow, 2, true);
    Entry(&shell, 0);
    OrvObjectPool& pool = StartPool();

    EXPECT_EQ(OrvObjectPool::instance.get(), &pool);
    EXPECT_EQ(pool.myTransform.get(), &poolObj.transform());
    EXPECT_EQ(pool.FPSWalkerCapsule.get(), playerCapsule) << "through the main camera's camera control";
    // Entry 1 asks for two copies but has no template, and entry 3 has a template but size 0, so
    // both end up empty. The check is an ASSERT because the loops below walk these lists.
    const std::size_t sizes[] = {3, 0, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) ASSERT_EQ(pool.objRegistry[i].pooledObjs.size(), sizes[i]) << i;
    for (const auto& copy : pool.objRegistry[0].pooledObjs) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &poolObj.transform());
        EXPECT_EQ(copy->transform().position(), engine::Vec3(5.0f, 0.0f, 0.0f));
        // Entry 0 did not ask to ignore the player, so its copies must still collide with the
        // capsule. This shows that the flag works per entry.
        EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*copy->GetComponent<engine::Collider>(), *playerCapsule));
    }
    for (const auto& copy : pool.objRegistry[2].pooledObjs) {
        for (const engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true)) {
            EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*collider, *playerCapsule))
                << "every collider of a copy, children included, ignores the player's body";
        }
    }
}

TEST_F(ObjectPoolTest, SpawnsTakeTheNextSlotEvenWhileItsCopyIsInUse) {
    Entry(&Template("Mark"), 3);
    OrvObjectPool& pool = StartPool();
    // A reference into the pool's own list, so the pointers compared below are the pool's copies
    // and not a separate set.
    const auto& copies = pool.objRegistry[0].pooledObjs;
    std::vector<engine::GameObject*> spawned;
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) {
        // Each spawn gets its own position and rotation. The fourth has i = 3, hence x = 3 and 30
        // degrees, which tells a moved copy from one left where the first spawn put it.
        const engine::Quat rotation = engine::math::Euler(0.0f, 10.0f * static_cast<float>(i), 0.0f);
        spawned.push_back(pool.SpawnPooledObj(0, engine::Vec3(static_cast<float>(i), 1.0f, 2.0f), rotation));
        next.push_back(pool.objRegistry[0].nextActive);
    }
    EXPECT_EQ(spawned, (std::vector<engine::GameObject*>{copies[0].get(), copies[1].get(), copies[2].get(),
                                                        copies[0].get()}));
    EXPECT_EQ(next, (std::vector<int>{1, 2, 0, 1})) << "wraps to 0 after the last slot";
    // The fourth spawn took the first copy again, still out, and moved it.
    engine::GameObject& reused = *spawned[3];
    EXPECT_TRUE(reused.activeSelf());
    EXPECT_EQ(reused.transform().position(), engine::Vec3(3.0f, 1.0f, 2.0f));
    // Rotations are compared by the angle between them, as rounding may keep the components from
    // matching exactly.
    EXPECT_LT(engine::math::Angle(reused.transform().rotation(), engine::math::Euler(0.0f, 30.0f, 0.0f)), 0.01f);
    EXPECT_EQ(reused.transform().parent(), &poolObj.transform()) << "stays under the pool";
}

TEST_F(ObjectPoolTest, UpToTwoDestroyedCopiesInARowAreSkipped) {
    struct Case {
        const char* label;
        std::vector<int> destroyed;  // slots destroyed by their users; nextActive starts at 0
        int handedOut;               // slot of the copy handed out, -1 for none
        int nextActive;
    };
    // A spawn looks at the slot in nextActive and at most two after it. With slots 0 and 1 gone it
    // hands out slot 2 and the next index wraps to 0. With all three gone it steps from 0 to 1 to
    // 2, finds nothing there either and stays at 2.
    const Case cases[] = {
        {"one hole", {0}, 1, 2},
        {"two holes", {0, 1}, 2, 0},
        {"three holes: none, without advancing further", {0, 1, 2}, -1, 2},
        {"a hole after the slot does not matter", {1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture lives through all four cases, so the list is emptied first; otherwise the
        // second case would start with two entries.
        registry.clear();
        Entry(&Template("Shell"), 3);
        poolObj.transform().SetPosition(engine::Vec3(0.0f));
        OrvObjectPool& pool = StartPool();
        std::vector<engine::GameObject*> copies;
        // The addresses are noted before anything is destroyed. Afterwards they serve only for
        // comparing with the copy handed out, and those of destroyed slots are not read.
        for (const auto& copy : pool.objRegistry[0].pooledObjs) copies.push_back(copy.get());
        for (int slot : c.destroyed) world.Destroy(*copies[static_cast<std::size_t>(slot)]);
        Frame();
        engine::GameObject* obj = pool.SpawnPooledObj(0, engine::Vec3(1.0f), engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        EXPECT_EQ(obj, c.handedOut < 0 ? nullptr : copies[static_cast<std::size_t>(c.handedOut)]);
        EXPECT_EQ(pool.objRegistry[0].nextActive, c.nextActive);
        // The component is removed, and a frame run, before the next case adds another pool to the
        // same object.
        world.Destroy(pool);
        Frame();
    }
}

TEST_F(ObjectPoolTest, BadIndicesAndEmptyEntriesHandOutNothing) {
    Entry(&Template("Shell"), 2);
    Entry(nullptr, 3);
    Entry(&Template("Arrow"), 0);
    OrvObjectPool& pool = StartPool();
    // With three entries, -1, 3 and 100 lie outside the registry, while 1 (no template) and 2
    // (size 0) are valid indices with no copies. Both kinds must answer null.
    for (int index : {-1, 3, 100, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        EXPECT_EQ(pool.SpawnPooledObj(index, engine::Vec3(1.0f), engine::Quat{1.0f, 0.0f, 0.0f, 0.0f}), nullptr);
    }
    // Failed requests must not use up a slot of the one entry that has copies.
    EXPECT_EQ(pool.objRegistry[0].nextActive, 0);

    engine::GameObject* out = pool.SpawnPooledObj(0, engine::Vec3(1.0f), engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_NE(out, nullptr);
    // A real copy is offered to two indices outside the registry and to an empty entry. The
    // refusal must leave it active, since switching it off would hide an object that is still in
    // use.
    for (int index : {-1, 3, 1}) {
        SCOPED_TRACE(testing::Message() << "recycled into " << index);
        EXPECT_EQ(pool.RecyclePooledObj(index, out), nullptr);
        EXPECT_TRUE(out->activeSelf()) << "left alone";
    }
    EXPECT_EQ(pool.RecyclePooledObj(0, nullptr), nullptr);
}

TEST_F(ObjectPoolTest, RecyclingPutsTheEntrysOwnCopyBackAndLeavesOthersAlone) {
    Entry(&Template("Shell"), 2);
    OrvObjectPool& pool = StartPool();
    engine::GameObject* shell = pool.SpawnPooledObj(0, engine::Vec3(1.0f, 2.0f, 3.0f), engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_NE(shell, nullptr);
    engine::GameObject& wall = world.CreateObject("Wall");
    shell->transform().SetParent(&wall.transform());  // a mark sticks to what it hit

    // The copy now hangs under the wall, so it can't be recognised by its parent. The stranger
    // below hangs under the same wall and is refused, which shows that belonging to the entry is
    // what counts.
    EXPECT_EQ(pool.RecyclePooledObj(0, shell), shell);
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_EQ(shell->transform().parent(), &poolObj.transform());

    engine::GameObject& stranger = world.CreateObject("Stranger", &wall.transform());
    EXPECT_EQ(pool.RecyclePooledObj(0, &stranger), nullptr);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), &wall.transform());
}

TEST_F(ObjectPoolTest, APositionalSoundPlaysOnAPooledCopyThatGoesBackWhenItEnds) {
    auto& mixer = world.AddSubsystem<engine::AudioSystem>();
    engine::GameObject& sound = world.CreateTemplate("Sound");
    // The template would play on waking, yet the mixer must later show a single sound. A copy that
    // sounded when it was made or switched on would add to that count.
    sound.AddComponent<engine::AudioSource>().playOnAwake = true;
    sound.AddComponent<PlayAudioAtPos>();
    // The shell entry comes first so that the sound entry is at index 1. The search for a sound
    // player has to pass over an entry without one.
    Entry(&Template("Shell"), 2);
    Entry(&sound, 2);
    StartPool();
    const engine::AudioClip* clip =
        &engine::ClipLibrary<engine::AudioClip>::Add(engine::AudioClip{"creak", 0.6f, 44100, {}});

    engine::AudioSource* source =
        PlayAudioAtPos::PlayClipAt(clip, engine::Vec3(1.0f, 2.0f, 3.0f), 0.75f, 1.0f, 1.5f, 2.0f, 300.0f);
    ASSERT_NE(source, nullptr);
    engine::GameObject& copy = source->gameObject();
    EXPECT_EQ(copy.name(), "Sound");
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.transform().position(), engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(source->clip, clip);
    EXPECT_EQ(source->volume, 0.75f);
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->pitch, 1.5f);
    EXPECT_EQ(source->minDistance, 2.0f);
    EXPECT_EQ(source->maxDistance, 300.0f);
    const auto* player = copy.GetComponent<PlayAudioAtPos>();
    EXPECT_TRUE(player->playing);
    EXPECT_EQ(player->objectPoolIndex, 1) << "the first entry whose template plays sounds";

    // One frame passes before the mixer is asked what it has started.
    Frame();
    ASSERT_EQ(mixer.started().size(), 1u) << "a pooled player plays only what it is given";
    EXPECT_EQ(mixer.started()[0].clip, "creak");
    // 0.6 s at pitch 1.5 lasts 0.4 s.
    for (int i = 0; i < 18; ++i) Frame();
    // Nineteen frames of 0.02 s make 0.38 s, just short of the clip's 0.4 s. Three more reach 0.44
    // s, so the return to the pool is pinned between the two with room for rounding.
    EXPECT_TRUE(copy.activeSelf());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(copy.activeSelf()) << "back in the pool once the clip ended";
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(copy.transform().parent(), &poolObj.transform());
}

TEST_F(ObjectPoolTest, NoSoundWithoutAClipAPoolOrAnEntryThatPlaysSounds) {
    const engine::AudioClip* clip =
        &engine::ClipLibrary<engine::AudioClip>::Add(engine::AudioClip{"creak", 0.6f, 44100, {}});
    // This call must come before StartPool, the only place in the test where a pool is made.
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(clip, engine::Vec3(0.0f), 1, 1, 1, 1, 500), nullptr) << "no pool";
    Entry(&Template("Shell"), 2);
    StartPool();
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(clip, engine::Vec3(0.0f), 1, 1, 1, 1, 500), nullptr) << "no sound entry";
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(nullptr, engine::Vec3(0.0f), 1, 1, 1, 1, 500), nullptr) << "no clip";
}

}  // namespace
}  // namespace weapons
