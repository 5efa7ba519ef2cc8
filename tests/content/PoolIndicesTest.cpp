// The level's object pool against the weapons and effects that spawn from it, in every scene of
// the table: each pool index they hold is inside the pool, its entry has copies, and the copies
// are of the kind the user expects (an arrow for the bow, a grenade for the thrown charges, a
// rocket for the launcher, a shell for a gun's ejection, a mark of the right surface for a hit,
// a sound player for positional sounds).
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/GrenadeObject.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"
#include "tests/content/ContentWorld.h"

namespace content_test {
namespace {

using weapons::OrvObjectPool;

/// The copy of entry `index` of the pool, or null with a failure saying why there is none.
const engine::GameObject* EntryPrefab(const OrvObjectPool& pool, int index, const std::string& user) {
    if (index < 0 || index >= static_cast<int>(pool.objRegistry.size())) {
        ADD_FAILURE() << user << ": pool index " << index << " is outside the pool (0.."
                      << pool.objRegistry.size() - 1 << ")";
        return nullptr;
    }
    const weapons::MultiDimensionalPool& entry = pool.objRegistry[static_cast<std::size_t>(index)];
    if (entry.prefab.get() == nullptr || entry.poolSize < 1) {
        ADD_FAILURE() << user << ": pool entry " << index << " is empty";
        return nullptr;
    }
    return entry.prefab.get();
}

// What each launching weapon must launch: the entry's template by name, and its kind.
enum class Launched { Arrow, Grenade };
struct Launch {
    const char* prefab;
    Launched kind;
};
const std::map<std::string, Launch> kLaunches = {
    {"Bow", {"Arrow", Launched::Arrow}},
    {"FragGrenade", {"ThrownFragGrenade", Launched::Grenade}},
    {"PipeBomb", {"ThrownPipeBomb", Launched::Grenade}},
    {"RocketLauncher", {"Rocket", Launched::Arrow}},
};

using PoolIndices = EachScene;

TEST_P(PoolIndices, WeaponsLaunchAndEjectTheirOwnKinds) {
    ASSERT_TRUE(Load(GetParam()));
    const std::vector<weapons::WeaponBehavior*> guns = AllInScene<weapons::WeaponBehavior>(world);
    if (guns.empty()) GTEST_SKIP() << "no weapons in this scene";
    const OrvObjectPool* pool = OrvObjectPool::instance.get();
    ASSERT_NE(pool, nullptr) << "weapons without a pool to launch and eject from";
    for (const weapons::WeaponBehavior* weapon : guns) {
        const std::string name = weapon->gameObject().name();
        const auto launch = kLaunches.find(name);
        if (weapon->projectilePoolIndex != 0 || launch != kLaunches.end()) {
            ASSERT_NE(launch, kLaunches.end()) << name << " launches from the pool but launches nothing known";
            const engine::GameObject* prefab = EntryPrefab(*pool, weapon->projectilePoolIndex, name);
            if (prefab == nullptr) continue;
            EXPECT_EQ(prefab->name(), launch->second.prefab) << name;
            const bool arrow = prefab->GetComponent<weapons::ArrowObject>() != nullptr;
            const bool grenade = prefab->GetComponent<weapons::GrenadeObject>() != nullptr;
            EXPECT_EQ(arrow, launch->second.kind == Launched::Arrow) << name;
            EXPECT_EQ(grenade, launch->second.kind == Launched::Grenade) << name;
        }
        if (weapon->spawnShell) {
            const engine::GameObject* shell = EntryPrefab(*pool, weapon->shellRBPoolIndex, name + " (shell)");
            if (shell == nullptr) continue;
            EXPECT_NE(shell->GetComponent<weapons::ShellEjection>(), nullptr)
                << name << " ejects " << shell->name() << ", which is no shell";
        }
    }
}

TEST_P(PoolIndices, HitsLeaveMarksOfTheirSurface) {
    ASSERT_TRUE(Load(GetParam()));
    const std::vector<weapons::WeaponEffects*> effects = AllInScene<weapons::WeaponEffects>(world);
    if (effects.empty()) GTEST_SKIP() << "no hit effects in this scene";
    const OrvObjectPool* pool = OrvObjectPool::instance.get();
    ASSERT_NE(pool, nullptr) << "hit effects without a pool to take marks from";
    for (const weapons::WeaponEffects* fx : effects) {
        // Each list, the surface its marks are for ("" for melee marks, shared by surfaces).
        const std::vector<std::tuple<const char*, const std::vector<int>*, std::string>> lists = {
            {"dirtMarksID", &fx->dirtMarksID, "DirtMark"},
            {"metalMarksID", &fx->metalMarksID, "MetalMark"},
            {"woodMarksID", &fx->woodMarksID, "WoodMark"},
            {"glassMarksID", &fx->glassMarksID, "GlassMark"},
            {"stoneMarksID", &fx->stoneMarksID, "StoneMark"},
            {"dirtMarksMeleeID", &fx->dirtMarksMeleeID, "MeleeMark"},
            {"metalMarksMeleeID", &fx->metalMarksMeleeID, "MeleeMark"},
            {"woodMarksMeleeID", &fx->woodMarksMeleeID, "MeleeMark"},
        };
        for (const auto& [field, ids, expected] : lists) {
            EXPECT_FALSE(ids->empty()) << field << ": a hit on this surface would leave no mark";
            for (int id : *ids) {
                const engine::GameObject* mark = EntryPrefab(*pool, id, field);
                if (mark == nullptr) continue;
                EXPECT_EQ(mark->name(), expected) << field << "[" << id << "]";
                EXPECT_NE(mark->GetComponentInChildren<weapons::FadeOutDecals>(true), nullptr) << field << ": " << mark->name();
            }
        }
    }
}

TEST_P(PoolIndices, PositionalSoundsHaveTheirPlayers) {
    ASSERT_TRUE(Load(GetParam()));
    const OrvObjectPool* pool = OrvObjectPool::instance.get();
    if (pool == nullptr) GTEST_SKIP() << "no pool in this scene";
    int players = 0;
    for (const weapons::MultiDimensionalPool& entry : pool->objRegistry) {
        if (entry.prefab.get() != nullptr && entry.prefab->GetComponent<weapons::PlayAudioAtPos>() != nullptr) {
            ++players;
            EXPECT_GE(entry.poolSize, 1);
            EXPECT_NE(entry.prefab->GetComponent<engine::AudioSource>(), nullptr) << "a sound player without a source";
        }
    }
    EXPECT_EQ(players, 1) << "positional sounds play from the one sound-player entry";
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, PoolIndices, ::testing::ValuesIn(TableScenes()), SceneTestName);

}  // namespace
}  // namespace content_test
