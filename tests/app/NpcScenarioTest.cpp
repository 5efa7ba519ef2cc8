// Runner scenarios of the NPCs on the real content: the guard of House walks its three-point
// route A, B, C, B, A; a survival wave on House kills a player who stands idle and the lost screen
// follows; a player who fights back wins a survival level by kills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/common/HitRouting.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/WaveManager.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/app/PlaySession.h"
#include "engine/core/TypeInfo.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

// A quiet run of House for `seconds`, inspecting these objects; the parsed report.
Json RunHouse(double seconds, std::vector<std::pair<std::string, int>> keys, std::vector<std::string> objects) {
    RunOptions options;
    options.scene = "House";
    options.seconds = seconds;
    options.setInts = std::move(keys);
    options.inspectTypes = {"FPSPlayer"};
    options.inspectObjects = std::move(objects);
    const RunResult result = RunHeadless(options);
    EXPECT_EQ(result.status, kCompleted) << result.message;
    return result.report.empty() ? Json::object() : Json::parse(result.report);
}

TEST(NpcScenario, TheGuardOfHouseWalksItsRouteThereAndBack) {
    // Each leg of the route takes the guard about 16 s at its walking speed: in the middle of
    // each leg it is heading for the next point of A, B, C, B, A, B, in the right direction.
    struct Leg {
        double seconds;
        const char* heading;
        bool backwards;
    };
    const std::string route = "HouseNpcs/PatrolRoute/";
    const Leg legs[] = {{8.0, "Point1", false}, {27.0, "Point2", false}, {43.0, "Point1", true},
                        {58.0, "Point0", true}, {75.0, "Point1", false}};
    for (const Leg& leg : legs) {
        const Json report = RunHouse(leg.seconds, {}, {"HouseNpcs/Guard"});
        const Json& state = report["objects"]["HouseNpcs/Guard"]["state"]["AI"];
        EXPECT_EQ(state["curWayPoint"], route + leg.heading) << "at " << leg.seconds << " s";
        EXPECT_EQ(state["countBackwards"], leg.backwards) << "at " << leg.seconds << " s";
        EXPECT_TRUE(state["target"].is_null()) << "nobody to fight near the route";
    }
}

TEST(NpcScenario, ASurvivalWaveOnHouseKillsAnIdlePlayerAndTheLostScreenFollows) {
    const std::vector<std::string> hunters = {"HouseNpcs/Hunters/Zombies/Hunter0", "HouseNpcs/Hunters/Zombies/Hunter1",
                                              "HouseNpcs/Hunters/Zombies/Hunter2"};
    std::vector<std::string> inspected = hunters;
    inspected.push_back("Player/HUD/Lose");
    const Json report = RunHouse(90.0, {{"SurvivalMode", 1}, {"Easy", 1}, {"Robot", 1}}, inspected);
    EXPECT_EQ(report["inspect"]["FPSPlayer"]["fields"]["hitPoints"], 0.0);
    EXPECT_EQ(report["objects"]["Player/HUD/Lose"]["active"], true);
    EXPECT_EQ(report["store"]["EndLevel"], 1);
    // The hunters came for the player: the robots' guns were heard, and a hunter of the zombies'
    // group that is still there (the robots' fire kills zombies on its way) stands by it.
    const Json& sounds = report["sounds"];
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const Json& s) { return s["clip"] == "shotSmg"; }));
    const Json& player = report["inspect"]["FPSPlayer"]["position"];
    double nearest = 1e9;
    for (const std::string& path : hunters) {
        const Json& hunter = report["objects"][path];
        if (hunter.is_null()) continue;  // killed in the crossfire and removed
        const double dx = hunter["position"][0].get<double>() - player[0].get<double>();
        const double dz = hunter["position"][2].get<double>() - player[2].get<double>();
        nearest = std::min(nearest, dx * dx + dz * dz);
    }
    EXPECT_LT(nearest, 4.0 * 4.0);
}

// The enemy nearest the view that can still fight, or null: the wave's spawned NPCs before the
// level's own, a Brolda (one point a hit in survival) after the others near it.
npc::AI* NearestEnemy(engine::World& world, engine::Vec3 from) {
    npc::AI* nearest = nullptr;
    float best = 1e9f;
    for (npc::AI* ai : world.FindObjectsOfType<npc::AI>()) {
        const npc::CharacterDamage* damage = ai->gameObject().GetComponent<npc::CharacterDamage>();
        if (!ai->enabled() || ai->factionNum == 1 || damage == nullptr || damage->hitPoints <= 0.0f) continue;
        // The wave's own NPCs first (they are the kills that count), a Brolda last.
        const float d = engine::math::Magnitude(ai->transform().position() - from) + (ai->brolda ? 15.0f : 0.0f) +
                        (ai->spawned ? 0.0f : 30.0f);
        if (d < best) {
            best = d;
            nearest = ai;
        }
    }
    return nearest;
}

TEST(NpcScenario, APlayerWhoFightsBackWinsASurvivalLevelByKills) {
    // Survival on level 1 of House with zombies: the player raises the MP5, turns the view onto
    // the nearest enemy's chest with the look input, walks up to it when it is far and fires
    // once the view is on it. The test reads
    // where the enemies are to steer the look (as a player's eyes would); the input, the gun,
    // the hits, the deaths and the kill count are the game's own.
    PlaySession play("House", {{"SurvivalMode", 1}, {"Easy", 1}, {"Weapon", 4}, {"MP5Ammo", 200}}, kWindowSizes[0], 1);
    ASSERT_TRUE(play.ok());
    engine::World& world = play.world();
    play.Frames(6);
    play.Tap("Player/HUD/VideoPanel/NoThanks");
    play.Frames(150);
    play.Press("Select Weapon 4");
    play.Frames(60);
    auto* look = world.FindObjectOfType<player::SmoothMouseLook>();
    auto* fps = world.FindObjectOfType<progress::FPSPlayer>();
    auto* waves = world.FindObjectOfType<npc::WaveManager>();
    engine::GameObject* win = play.Find("LevelScreens/Win");
    ASSERT_TRUE(look != nullptr && fps != nullptr && waves != nullptr && win != nullptr);
    const engine::Transform& view = look->transform();
    for (int frame = 0; frame < 240 * 60 && !win->activeSelf() && fps->hitPoints > 0.0f; ++frame) {
        npc::AI* enemy = NearestEnemy(world, view.position());
        bool fire = false;
        bool aimed = false;
        if (enemy != nullptr) {
            // The middle of its chest's collider.
            engine::Vec3 aim = enemy->transform().position() + engine::Vec3(0.0f, 1.2f, 0.0f);
            for (npc::LocationDamage* part : enemy->gameObject().GetComponentsInChildren<npc::LocationDamage>()) {
                if (part->gameObject().name() != "Chest") continue;
                if (const auto* capsule = part->gameObject().GetComponent<engine::CapsuleCollider>()) {
                    aim = part->transform().TransformPoint(capsule->center);
                } else if (const auto* box = part->gameObject().GetComponent<engine::BoxCollider>()) {
                    aim = part->transform().TransformPoint(box->center);
                }
            }
            // Turn the view onto it through the look axes, as a player's hand would: half the
            // remaining angle each frame (a unit of look input turns the view about 4 degrees).
            const engine::Vec3 d = aim - view.position();
            const engine::Vec3 f = view.forward();
            const float flat = std::sqrt(d.x * d.x + d.z * d.z);
            float yawError = (std::atan2(d.x, d.z) - std::atan2(f.x, f.z)) * 57.29578f;
            while (yawError > 180.0f) yawError -= 360.0f;
            while (yawError < -180.0f) yawError += 360.0f;
            const float pitchError =
                (std::atan2(d.y, flat) - std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z))) * 57.29578f;
            play.input().SetAxis("Mouse X", std::clamp(yawError * 0.125f, -3.0f, 3.0f));
            play.input().SetAxis("Mouse Y", std::clamp(pitchError * 0.125f, -3.0f, 3.0f));
            aimed = std::abs(yawError) < 4.0f && std::abs(pitchError) < 4.0f;
            fire = aimed && flat < 45.0f;
        }
        play.input().SetButton("Fire", fire);
        // Walk up to an enemy that is far off, keeping it in view.
        play.input().SetButton("Forward", enemy != nullptr && aimed &&
                                              engine::math::Magnitude(enemy->transform().position() - view.position()) > 15.0f);
        const weapons::WeaponBehavior* gun = world.FindObjectOfType<weapons::PlayerWeapons>()->CurrentWeaponBehaviorComponent.get();
        play.input().SetButton("Reload", gun != nullptr && gun->bulletsLeft == 0 && frame % 30 == 0);
        play.Frames(1);
    }
    EXPECT_GT(fps->hitPoints, 0.0f);
    EXPECT_TRUE(win->activeSelf());
    EXPECT_GE(waves->killedNpcs, waves->killzombies);
    EXPECT_EQ(engine::Prefs::GetInt("EndLevel"), 1);
}

/// How high (m) the highest body part of an NPC's figure stands: the middle of its collider.
float FigureTop(engine::GameObject& npc) {
    float top = -1e9f;
    for (npc::LocationDamage* part : npc.GetComponentsInChildren<npc::LocationDamage>()) {
        if (const auto* shape = part->gameObject().GetComponent<engine::Collider>()) top = std::max(top, shape->worldCenter().y);
    }
    return top;
}

TEST(NpcScenario, AKilledNpcLiesOnTheFloorTwoAndAHalfSecondsAfterTheShot) {
    // A zombie and the Brolda die as ragdolls, a robot plays its fall a second after its death:
    // each time the figure lies, no part higher than a standing figure's knees.
    for (const char* kind : {"Zombie", "Robot", "Brolda"}) {
        PlaySession play("House", {{"SurvivalMode", 1}});
        ASSERT_TRUE(play.ok());
        play.Frames(2);
        ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
        play.Frames(2);
        const engine::Transform* prefab = nullptr;
        for (const engine::Transform* t : play.world().templates()) {
            if (t->gameObject().name() == kind) prefab = t;
        }
        ASSERT_NE(prefab, nullptr) << kind;
        engine::GameObject& npc = play.world().Instantiate(prefab->gameObject(), engine::Vec3(0.0f, 0.0f, 12.0f),
                                                           engine::Quat(1, 0, 0, 0));
        engine::Ref<engine::GameObject> alive{&npc};
        engine::Physics::SyncTransforms();
        play.Frames(30);
        EXPECT_GT(FigureTop(npc), 1.5f) << kind << " stands before the shot";
        engine::Collider* chest = nullptr;
        for (npc::LocationDamage* part : npc.GetComponentsInChildren<npc::LocationDamage>()) {
            if (part->gameObject().name() == "Chest") chest = part->gameObject().GetComponent<engine::Collider>();
        }
        ASSERT_NE(chest, nullptr);
        auto* damage = npc.GetComponent<npc::CharacterDamage>();
        engine::GameObject* player = play.Find("Player");
        ASSERT_NE(player, nullptr);
        // The Brolda loses a point a shot in survival; the others die of the first.
        for (int shot = 0; shot < 30 && damage->hitPoints > 0.0f; ++shot) {
            combat::Hit hit;
            hit.source = combat::HitSource::PlayerWeapon;
            hit.collider = chest;
            hit.point = chest->worldCenter();
            hit.attackerPos = player->transform().position();
            hit.direction = engine::math::Normalized(hit.point - hit.attackerPos);
            hit.damage = 60.0f;
            hit.attacker = &player->transform();
            combat::DeliverHit(hit);
            play.Frames(1);
        }
        ASSERT_LE(damage->hitPoints, 0.0f) << kind;
        play.Frames(150);
        ASSERT_TRUE(alive) << kind << " lies for a while before it is removed";
        EXPECT_LT(FigureTop(npc), 0.7f) << kind;
    }
}

}  // namespace
}  // namespace app::test
