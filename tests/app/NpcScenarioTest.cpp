// Runner scenarios of the NPCs on the real content: the guard of House walks its three-point
// route A, B, C, B, A; a survival wave on House kills a player who stands idle and the lost screen
// follows; a player who fights back wins a survival level by kills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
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

TEST(NpcScenario, APlayerWhoFightsBackWinsASurvivalLevelByKills) {
    // Needs the player's guns to fire and NPCs to die and count as kills.
    for (const auto& [type, operation] : {std::pair{"WeaponBehavior", "HitObject"},
                                          std::pair{"CharacterDamage", "ApplyDamage"},
                                          std::pair{"WaveManager", "StartWave"}}) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
        if (info == nullptr || std::find(info->unbuilt.begin(), info->unbuilt.end(), operation) != info->unbuilt.end()) {
            GTEST_SKIP() << type << "." << operation << " is not built yet";
        }
    }
    // Zombies only; the player turns to face each hunter's corner and fires as they come.
    const Json report = RunHouse(240.0, {{"SurvivalMode", 1}, {"Easy", 1}}, {"LevelScreens/Win"});
    EXPECT_GT(report["inspect"]["FPSPlayer"]["fields"]["hitPoints"].get<double>(), 0.0);
    EXPECT_EQ(report["objects"]["LevelScreens/Win"]["active"], true);
}

}  // namespace
}  // namespace app::test
