// Where one hit goes: the receivers of the hit collider's object, by its layer and by who dealt
// the hit (the player's guns, an arrow, an NPC, a blast), on one object made for each case.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "game/common/HitRouting.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/AppleFall.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
#include "game/player/LeanColliderDamage.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace combat::test {
namespace {

using Source = HitSource;

// What the hit object carries.
enum Carries : unsigned {
    kApple = 1u << 0,
    kBreakable = 1u << 1,
    kExplosive = 1u << 2,
    kMine = 1u << 3,
    kCharacter = 1u << 4,  // an NPC root (its AI on the same object)
    kPart = 1u << 5,       // a body part of the NPC above it
    kFps = 1u << 6,
    kLean = 1u << 7,
};

// How the NPC behind it stands.
enum Npc : unsigned {
    kAwake = 1u << 0,     // its AI is enabled
    kBrolda = 1u << 1,    // a Brolda
    kTovin = 1u << 2,     // the part is Tovin's
    kNoAi = 1u << 3,      // the root's damage component has no AI to name
};

struct RouteCase {
    const char* name;
    int layer;
    Source source;
    unsigned carries;
    unsigned npc;
    int receivers;  // how many receivers take the hit
    bool npcHit, playerHit, worldHit;
};

class Routing : public game::test::GameTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
};

TEST_P(Routing, ReachesTheReceiversOfItsLayer) {
    const RouteCase& c = GetParam();
    engine::Prefs::SetInt(progress::keys::SurvivalMode, 1);
    engine::GameObject& root = world.CreateObject("NPC");
    auto& ai = root.AddComponent<npc::AI>();
    ai.brolda = (c.npc & kBrolda) != 0;
    ai.SetEnabled((c.npc & kAwake) != 0);
    // An NPC root carries its AI; a part (or a root without AI) is an object of its own.
    const bool onRoot = (c.carries & kCharacter) != 0 && (c.carries & kPart) == 0 && (c.npc & kNoAi) == 0;
    engine::GameObject& hitObject = onRoot ? root : world.CreateObject("Hit", &root.transform());
    hitObject.SetLayer(c.layer);
    auto& collider = hitObject.AddComponent<engine::BoxCollider>();
    if ((c.carries & kApple) != 0) hitObject.AddComponent<npc::AppleFall>();
    if ((c.carries & kBreakable) != 0) hitObject.AddComponent<npc::BreakableObject>();
    if ((c.carries & kExplosive) != 0) hitObject.AddComponent<npc::ExplosiveObject>();
    if ((c.carries & kMine) != 0) hitObject.AddComponent<npc::MineExplosion>();
    if ((c.carries & kCharacter) != 0) {
        auto& character = hitObject.AddComponent<npc::CharacterDamage>();
        if ((c.npc & kNoAi) == 0) character.AIComponent = &ai;
    }
    if ((c.carries & kPart) != 0) {
        auto& part = hitObject.AddComponent<npc::LocationDamage>();
        part.AIComponent = &ai;
        part.tovin = (c.npc & kTovin) != 0;
    }
    progress::FPSPlayer* fps = (c.carries & kFps) != 0 ? &hitObject.AddComponent<progress::FPSPlayer>() : nullptr;
    if ((c.carries & kLean) != 0) hitObject.AddComponent<player::LeanColliderDamage>();
    world.FlushStarts();
    const float healthBefore = fps != nullptr ? fps->hitPoints : 0.0f;

    Hit hit;
    hit.source = c.source;
    hit.collider = &collider;
    hit.damage = 10.0f;
    hit.direction = engine::Vec3(0.0f, 0.0f, 1.0f);
    const HitResult result = DeliverHit(hit);

    EXPECT_EQ(result.receivers, c.receivers);
    EXPECT_EQ(result.damaged, c.receivers > 0);
    EXPECT_EQ(result.npc, c.npcHit);
    EXPECT_EQ(result.player, c.playerHit);
    EXPECT_EQ(result.world, c.worldHit);
    if (fps != nullptr) {
        if (c.playerHit) {
            EXPECT_LT(fps->hitPoints, healthBefore) << "the player takes it";
        } else {
            EXPECT_EQ(fps->hitPoints, healthBefore);
        }
    }
}

constexpr int W = layers::kWorld;
constexpr int B = layers::kBreakable;
constexpr int N = layers::kNpcBody;
constexpr int P = layers::kPlayer;
constexpr int PB = layers::kPlayerBody;
constexpr int Water = layers::kWater;

INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    ::testing::Values(
        // The world: a gun or an NPC knocks an apple down and hits what else is there.
        RouteCase{"GunAppleAndBreakable", W, Source::PlayerWeapon, kApple | kBreakable, 0, 2, false, false, true},
        RouteCase{"GunBreakableBeforeExplosive", W, Source::PlayerWeapon, kBreakable | kExplosive, 0, 1, false, false, true},
        RouteCase{"GunMine", W, Source::PlayerWeapon, kMine, 0, 1, false, false, true},
        RouteCase{"GunBareWall", W, Source::PlayerWeapon, 0, 0, 0, false, false, false},
        RouteCase{"NpcAppleAndExplosive", W, Source::NpcAttack, kApple | kExplosive, 0, 2, false, false, true},
        // An arrow stops in the first it meets; a blast reaches an apple only when alone.
        RouteCase{"ArrowAppleFirst", W, Source::Arrow, kApple | kBreakable, 0, 1, false, false, true},
        RouteCase{"BlastBreakableNotApple", W, Source::Explosion, kApple | kBreakable, 0, 1, false, false, true},
        RouteCase{"BlastLoneApple", W, Source::Explosion, kApple, 0, 1, false, false, true},
        // Layer 1 holds breakables for the player's weapons only.
        RouteCase{"GunLayerOneBreakable", B, Source::PlayerWeapon, kApple | kBreakable, 0, 1, false, false, true},
        RouteCase{"ArrowLayerOneBreakable", B, Source::Arrow, kBreakable, 0, 1, false, false, true},
        RouteCase{"NpcLayerOneBreakable", B, Source::NpcAttack, kBreakable, 0, 0, false, false, false},
        RouteCase{"BlastLayerOneBreakable", B, Source::Explosion, kBreakable, 0, 0, false, false, false},
        // NPC bodies: a gun reaches the root and the part of an NPC that is awake.
        RouteCase{"GunAwakeRootAndPart", N, Source::PlayerWeapon, kCharacter | kPart, kAwake, 2, true, false, false},
        RouteCase{"GunSleepingNpc", N, Source::PlayerWeapon, kCharacter | kPart, 0, 0, false, false, false},
        RouteCase{"GunBroldaRootSparedPartHit", N, Source::PlayerWeapon, kCharacter | kPart, kAwake | kBrolda, 1, true, false, false},
        RouteCase{"GunTovinSpared", N, Source::PlayerWeapon, kCharacter | kPart, kAwake | kTovin, 0, false, false, false},
        RouteCase{"GunRootWithoutAi", N, Source::PlayerWeapon, kCharacter, kNoAi, 0, false, false, false},
        RouteCase{"ArrowBroldaRootHit", N, Source::Arrow, kCharacter, kAwake | kBrolda, 1, true, false, false},
        RouteCase{"ArrowWakesTovinNoDamage", N, Source::Arrow, kPart, kTovin, 0, false, false, false},
        RouteCase{"NpcHitsPartEvenAsleep", N, Source::NpcAttack, kCharacter | kPart, 0, 1, true, false, false},
        RouteCase{"NpcSparesTovin", N, Source::NpcAttack, kPart, kAwake | kTovin, 0, false, false, false},
        RouteCase{"BlastRootAndPartAsleep", N, Source::Explosion, kCharacter | kPart, 0, 2, true, false, false},
        RouteCase{"BlastTovinReacts", N, Source::Explosion, kPart, kTovin, 1, true, false, false},
        // The player: NPCs on either layer, blasts on layer 11 only, never the player's own.
        RouteCase{"NpcPlayerAndLean", P, Source::NpcAttack, kFps | kLean, 0, 2, false, true, false},
        RouteCase{"NpcPlayerBody", PB, Source::NpcAttack, kFps, 0, 1, false, true, false},
        RouteCase{"BlastPlayer", P, Source::Explosion, kFps | kLean, 0, 1, false, true, false},
        RouteCase{"BlastPlayerBodySpared", PB, Source::Explosion, kFps, 0, 0, false, false, false},
        RouteCase{"GunSparesPlayer", P, Source::PlayerWeapon, kFps, 0, 0, false, false, false},
        // Any other layer takes nothing (water only carries the shot on).
        RouteCase{"WaterTakesNothing", Water, Source::PlayerWeapon, kBreakable, 0, 0, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HitRouting, AColliderThatIsGoneTakesNothing) {
    game::test::FreshStart();
    Hit hit;
    const HitResult result = DeliverHit(hit);
    EXPECT_FALSE(result.damaged);
    EXPECT_EQ(result.receivers, 0);
}

TEST(HitRouting, ThePushScalesWithTheStepAndSparesBodiesWithoutGravity) {
    game::test::FreshStart();
    engine::World world;
    auto& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    (void)physics;
    world.time().fixedDeltaTime = 0.02f;
    engine::GameObject& a = world.CreateObject("Falls");
    a.AddComponent<engine::BoxCollider>();
    auto& falls = a.AddComponent<engine::Rigidbody>();
    engine::GameObject& b = world.CreateObject("Floats");
    b.transform().SetPosition(engine::Vec3(5.0f, 0.0f, 0.0f));
    b.AddComponent<engine::BoxCollider>();
    auto& floats = b.AddComponent<engine::Rigidbody>();
    floats.useGravity = false;
    world.FlushStarts();
    PushBody(falls, engine::Vec3(0.0f, 0.0f, 1.0f), 200.0f, a.transform().position());
    PushBody(floats, engine::Vec3(0.0f, 0.0f, 1.0f), 200.0f, b.transform().position());
    world.RunFrame(0.02f);
    // 200 / (0.02 × 100) = 100 N for one 0.02 s step on 1 kg: 2 m/s along the shot.
    EXPECT_NEAR(falls.velocity().z, 2.0f, 0.05f);
    EXPECT_NEAR(floats.velocity().z, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace combat::test
