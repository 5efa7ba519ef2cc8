// Runner scenarios of the weapons' motion, effects and pickups, on the game's own templates (the
// player, its weapons, the pool, the pickups) in a yard of their own: the player walks into a
// weapon pickup and takes it, is refused one whose ammunition is full with its full sound, and
// uses a medical kit that heals no further than the maximum; a sprint lowers the held weapon and
// leaving it stamps the time firing may resume from; shots flash the muzzle light, which goes
// off again, and marks beyond their pool entry's count take the oldest one's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/player/PlayerParts.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

// Stands in for the weapon's shot routine (the fire handling's own): one shot of the held
// weapon along the view, with its muzzle flash, its impact and its mark. The held weapon's own
// frame fades the flash and its light.
class FxShooter : public engine::Behaviour {
public:
    /// One shot.
    void Shoot() {
        const player::PlayerParts parts = player::PlayerParts::InScene();
        weapons::WeaponBehavior* weapon = parts.currentWeapon();
        if (weapon == nullptr || !parts.cameraObj) return;
        weapon->shootStartTime = engine::time().time();
        weapon->MuzzFlash();
        const engine::Transform& view = parts.cameraObj->transform();
        const auto hit = engine::Physics::Raycast(view.position(), view.forward(), 50.0f, engine::LayerMask{1u});
        if (!hit || parts.weaponEffects == nullptr) return;
        parts.weaponEffects->ImpactEffects(hit->collider.get(), hit->point, false, false, hit->normal);
        parts.weaponEffects->BulletMarks(*hit, false);
    }
    static void Describe(engine::TypeBuilder<FxShooter>& t) { t.Name("FxShooter").Op("Shoot", &FxShooter::Shoot); }
};
const engine::Registration<FxShooter> shooterRegistration;

/// The yard: a floor, the player at the origin looking along +z, the game's pool with three wood
/// marks, and what a case puts in front of the player.
Json Yard(const Json& things, const Json& playerSet) {
    Json objects = Json::array();
    objects.push_back(Json::parse(R"({"name": "Floor", "tag": "Wood", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]})"));
    objects.push_back(Json::parse(R"({"template": "SmallPool"})"));
    objects.push_back(Json::parse(R"({"name": "Shooter", "components": [{"type": "FxShooter"}]})"));
    Json player = {{"template", "Player"}, {"set", playerSet}};
    objects.push_back(player);
    for (const Json& thing : things) objects.push_back(thing);
    return Json{{"objects", objects}};
}

class WeaponFxScenario : public ::testing::Test {
protected:
    WeaponFxScenario() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("weapon-fx-scenario-" + std::to_string(rd()));
        const std::filesystem::path content = engine::io::Content::DefaultRoot();
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::copy(content / "templates", root_ / "templates", std::filesystem::copy_options::recursive);
        for (const char* file : {"sounds.json", "clips.json", "physics.json", "navigation.json", "settings.json"}) {
            if (std::filesystem::exists(content / file)) std::filesystem::copy(content / file, root_ / file);
        }
        // The game's pool with three wood marks instead of its two dozen.
        Json pool = Json::parse(std::ifstream(content / "templates" / "ObjectPool.json"));
        pool["root"]["name"] = "ObjectPool";
        pool["root"]["components"][0]["fields"]["objRegistry"][10]["poolSize"] = 3;
        std::ofstream(root_ / "templates" / "SmallPool.json") << pool.dump(2);
        std::ofstream(root_ / "scenes.json") << R"({"scenes": [{"name": "Yard", "file": "scenes/Yard.json"}]})";
    }
    ~WeaponFxScenario() override { std::filesystem::remove_all(root_); }

    /// Runs the yard with these things and player settings for `seconds` with a script.
    Json Run(const Json& things, const Json& playerSet, double seconds, const std::string& script,
             std::vector<std::string> inspectObjects = {}) {
        std::ofstream(root_ / "scenes" / "Yard.json") << Yard(things, playerSet).dump(2);
        std::ofstream(root_ / "script.json") << script;
        RunOptions options;
        options.scene = "Yard";
        options.seconds = seconds;
        options.contentRoot = root_;
        options.script = root_ / "script.json";
        options.inspectTypes = {"FPSPlayer", "WeaponBehavior"};
        options.inspectObjects = std::move(inspectObjects);
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    /// The clips started, in order, that pickups play.
    static std::vector<std::string> PickupSounds(const Json& report) {
        std::vector<std::string> out;
        for (const Json& s : report["sounds"]) {
            const std::string clip = s["clip"];
            if (clip == "pickupWeapon" || clip == "pickupHealth" || clip == "emptyClick") out.push_back(clip);
        }
        return out;
    }

    std::filesystem::path root_;
};

/// The player owns the pistol (held) and the shotgun with its ammunition full.
const char* kOwnsPistolAndAFullShotgun = R"({
    "Main Camera/Weapons/M1911:WeaponBehavior": {"haveWeapon": true},
    "Main Camera/Weapons/Shotgun:WeaponBehavior": {"haveWeapon": true, "ammo": 999, "maxAmmo": 999},
    ":FPSPlayer": {"hitPoints": 190, "maximumHitPoints": 200}})";

TEST_F(WeaponFxScenario, PickupsAreTakenByWalkingIntoThemOrUsingThemAndRefusedWhenFull) {
    const Json things = Json::parse(R"([
        {"template": "M4Pickup", "position": [0, 0.15, 3], "rotation": [0, 90, 0],
         "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.6}}]},
        {"template": "ShotgunPickup", "name": "FullShotgun", "position": [0, 0.15, 5.5], "rotation": [0, 90, 0],
         "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.6}}]},
        {"template": "HealthKit", "name": "Kit1", "position": [0, 1.9, 8.3], "set": {":BoxCollider": {"size": [0.6, 0.8, 0.3]}}},
        {"template": "HealthKit", "name": "Kit2", "position": [0, 1.9, 8.7], "set": {":BoxCollider": {"size": [0.6, 0.8, 0.3]}}}
    ])");
    const std::string script = R"([{"t": 2.2, "press": "Forward", "for": 3.5},
                                   {"t": 5.0, "press": "Use"}, {"t": 5.5, "press": "Use"}])";
    const Json report = Run(things, Json::parse(kOwnsPistolAndAFullShotgun), 6.5, script,
                            {"Player/Main Camera/Weapons/M4", "FullShotgun", "Kit1", "Kit2"});
    EXPECT_EQ(report["objects"]["Player/Main Camera/Weapons/M4"]["components"]["WeaponBehavior"]["haveWeapon"], true)
        << "walked into and taken";
    EXPECT_NE(report["objects"]["FullShotgun"], nullptr) << "refused: the shotgun's ammunition is full";
    EXPECT_EQ(report["objects"]["Kit1"], nullptr) << "used and taken";
    EXPECT_NE(report["objects"]["Kit2"], nullptr) << "refused at full health";
    EXPECT_EQ(report["inspect"]["FPSPlayer"]["fields"]["hitPoints"], 200.0) << "no further than the maximum";
    EXPECT_EQ(PickupSounds(report), (std::vector<std::string>{"pickupWeapon", "emptyClick", "pickupHealth", "emptyClick"}));
}

TEST_F(WeaponFxScenario, LeavingTheSprintStampsTheTimeFiringMayResumeFrom) {
    const std::string script = R"([{"t": 2.2, "press": "Forward", "for": 2.0}, {"t": 2.2, "press": "Sprint", "for": 1.0}])";
    const Json things = Json::array();
    const Json set = Json::parse(kOwnsPistolAndAFullShotgun);
    const Json sprinting = Run(things, set, 2.8, script);
    const Json& during = sprinting["inspect"]["WeaponBehavior"]["state"];
    EXPECT_EQ(during["canShoot"], false) << "lowered while sprinting";
    const Json after = Run(things, set, 4.0, script);
    const Json& state = after["inspect"]["WeaponBehavior"]["state"];
    EXPECT_EQ(state["canShoot"], true);
    EXPECT_NEAR(state["recoveryTime"].get<double>(), 3.2, 0.1) << "the frame the sprint ended";
    EXPECT_GT(state["recoveryTimeAmt"].get<double>(), 0.0) << "the wait the fire gate adds to it";
}

TEST_F(WeaponFxScenario, ShotsFlashTheMuzzleLightAndMarksBeyondThePoolReuseTheOldest) {
    const Json things = Json::parse(R"([
        {"name": "Wall", "tag": "Wood", "position": [0, 1.9, 4],
         "components": [{"type": "BoxCollider", "fields": {"size": [6, 4, 0.5]}}]}])");
    const std::string script = R"([{"t": 2.2, "call": "PlayerWeapons.SelectWeapon", "args": [2, false, false]},
                                   {"t": 3.0, "call": "FxShooter.Shoot"}, {"t": 3.5, "call": "FxShooter.Shoot"},
                                   {"t": 4.0, "call": "FxShooter.Shoot"}, {"t": 4.5, "call": "FxShooter.Shoot"}])";
    const Json report = Run(things, Json::parse(kOwnsPistolAndAFullShotgun), 5.0, script);
    std::vector<std::string> marks;
    std::vector<double> lightOn, lightOff;
    for (const Json& e : report["world_effects"]) {
        if (e["kind"] == "mark") marks.push_back(e["pool"].dump());
        if (e["kind"] == "muzzle_light_on") lightOn.push_back(e["t"]);
        if (e["kind"] == "muzzle_light_off") lightOff.push_back(e["t"]);
        if (e["kind"] == "impact") {
            EXPECT_EQ(e["detail"], "Wood");
        }
    }
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0], "[10,0]") << "wood marks";
    EXPECT_NE(marks[1], marks[0]);
    EXPECT_NE(marks[2], marks[0]);
    EXPECT_EQ(marks[3], marks[0]) << "the fourth mark takes the first one's place";
    ASSERT_EQ(lightOn.size(), 4u) << "every shot lights the muzzle";
    ASSERT_EQ(lightOff.size(), 4u) << "and the light goes off again";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(lightOff[i] - lightOn[i], 0.18, 0.04) << "shot " << i;
}

}  // namespace
}  // namespace app::test
