// Runner scenarios on the shooting range ("Range"), where the player starts with the rifle and
// the number keys pick the shotgun (3) and the unloaded revolver (9): automatic fire at 20
// frames per second leaves exactly fireRate apart on the audio clock; eight shotgun pellets
// through the sights on the dummy straight ahead are eight hits; a shell-by-shell reload loads
// at t0, t0 + reloadTime and t0 + 2 × reloadTime with the last-shell sound on the third; a shot
// through the water tank hits the figure behind it; the empty revolver clicks once per press.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kShotgun = "Player/Main Camera/Weapons/Shotgun";

class FiringScenario : public ::testing::Test {
protected:
    FiringScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("firing-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~FiringScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs the range for `seconds` at `step` with a script; the parsed report.
    Json Run(double seconds, double step, const std::string& script, std::vector<std::string> objects = {}) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = "Range";
        options.seconds = seconds;
        options.step = step;
        options.script = file;
        options.inspectTypes = {"FPSPlayer", "PlayerWeapons"};
        options.inspectObjects = std::move(objects);
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    /// Audio-clock start times of a clip, at or after `from`.
    static std::vector<double> Starts(const Json& report, const std::string& clip, double from = 0.0) {
        std::vector<double> times;
        for (const Json& s : report["sounds"]) {
            if (s["clip"] == clip && s["t"].get<double>() >= from) times.push_back(s["t"].get<double>());
        }
        return times;
    }
    static const Json& WeaponState(const Json& report, const std::string& path) {
        return report["objects"][path]["state"]["WeaponBehavior"];
    }

    std::filesystem::path dir_;
};

TEST_F(FiringScenario, AutomaticFireAtTwentyFramesLeavesFireRateApart) {
    const Json report = Run(4.5, 0.05, R"([{"t": 3.0, "press": "Fire", "for": 1.0}])");
    const std::vector<double> shots = Starts(report, "shotRifle");
    ASSERT_EQ(shots.size(), 10u) << "one second of fire at 0.1 s a shot";
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.1, 1e-6);
    EXPECT_EQ(report["inspect"]["PlayerWeapons"]["state"]["currentWeapon"], 1) << "the rifle";
}

TEST_F(FiringScenario, EightPelletsOnTheDummyAreEightHits) {
    // The shot kicks the view up before its pellets leave: aimed level at the eye they would go
    // over the dummy's shoulders, so the view looks 2 degrees down onto its chest first.
    const Json report = Run(5.5, 0.05, R"([{"t": 2.5, "press": "Select Weapon 3"},
                                           {"t": 3.5, "axis": "Mouse Y", "value": -0.25, "for": 0.1},
                                           {"t": 4.0, "press": "Zoom", "for": 1.5},
                                           {"t": 5.0, "press": "Fire"}])",
                            {kShotgun});
    EXPECT_EQ(Starts(report, "shotShotgun").size(), 1u);
    // Each pellet's damage call shows the hit marker (its tick on the range).
    EXPECT_EQ(Starts(report, "uiClick", 5.0).size(), 8u);
    EXPECT_EQ(WeaponState(report, kShotgun)["hitCount"], 8) << "every pellet on flesh";
}

TEST_F(FiringScenario, AShellReloadLoadsOneShellAStepWithTheLastSoundOnTheThird) {
    // 64 frames a second: the half-second shell steps end on frame boundaries exactly.
    const Json report = Run(10.0, 1.0 / 64.0, R"([{"t": 2.5, "press": "Select Weapon 3"},
                                                  {"t": 5.0, "press": "Fire"}, {"t": 6.0, "press": "Fire"},
                                                  {"t": 7.0, "press": "Fire"}, {"t": 8.0, "press": "Reload"}])",
                            {kShotgun});
    const std::vector<double> shells = Starts(report, "reloadShell", 8.0);
    const std::vector<double> last = Starts(report, "reloadBolt", 8.0);
    ASSERT_EQ(shells.size(), 2u);
    ASSERT_EQ(last.size(), 1u);
    const double t0 = shells[0];
    EXPECT_NEAR(shells[1], t0 + 0.5, 1e-9);
    EXPECT_NEAR(last[0], t0 + 1.0, 1e-9);
    // Three shots moved three shells back into the reserve; the reload took them again.
    const Json& counts = report["objects"][kShotgun]["components"]["WeaponBehavior"];
    EXPECT_EQ(counts["bulletsLeft"], 8);
    EXPECT_EQ(counts["ammo"], 40);
}

TEST_F(FiringScenario, AShotThroughWaterHitsTheFigureBehindIt) {
    // Turn right to the figure behind the tank (4 degrees a frame per unit), then fire once.
    const Json report = Run(3.5, 1.0 / 60.0, R"([{"t": 1.0, "axis": "Mouse X", "value": 0.7392, "for": 0.1},
                                                 {"t": 3.0, "press": "Fire"}])",
                            {"Player/Main Camera/Weapons/AK47"});
    EXPECT_EQ(Starts(report, "uiClick").size(), 1u) << "the second cast hits the figure";
    EXPECT_GT(report["inspect"]["FPSPlayer"]["state"]["hitTime"].get<double>(), 3.0);
    // The first hit was the water: no flesh hit counted for the shot's blood.
    EXPECT_EQ(WeaponState(report, "Player/Main Camera/Weapons/AK47")["hitCount"], 0);
}

TEST_F(FiringScenario, TheEmptyRevolverClicksOncePerPress) {
    const Json report = Run(6.0, 1.0 / 60.0, R"([{"t": 2.5, "press": "Select Weapon 9"},
                                                 {"t": 4.0, "press": "Fire", "for": 0.5},
                                                 {"t": 5.0, "press": "Fire"}, {"t": 5.5, "press": "Fire"}])");
    EXPECT_EQ(Starts(report, "emptyClick").size(), 3u);
    EXPECT_TRUE(Starts(report, "shotPistol").empty());
}

}  // namespace
}  // namespace app::test
