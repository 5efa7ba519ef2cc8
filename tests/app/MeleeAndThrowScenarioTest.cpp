// Runner scenarios of the swung, drawn and thrown weapons on "House": the offhand grenade held on
// its input is raised, drawn and thrown when the input is let go, and the knife that was in hand
// comes back with the shorter ready delay of a return from a throw; the bow drawn for its whole
// draw time reaches full power, and a tap leaves it at the least; the shield raised on the sights
// input blocks a blow from the front and not one from behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

class MeleeAndThrowScenario : public ::testing::Test {
protected:
    MeleeAndThrowScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("throw-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~MeleeAndThrowScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs House for `seconds` with a script (the start offer declined first), inspecting the
    /// inventory and the weapon in hand; the parsed report.
    Json Run(double seconds, const std::string& actions, bool survival = false) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary)
            << R"([{"t": 0.2, "click": "Player/HUD/VideoPanel/NoThanks"})" << actions << "]";
        RunOptions options;
        options.scene = "House";
        options.seconds = seconds;
        options.script = file;
        options.inspectTypes = {"PlayerWeapons", "WeaponBehavior", "FPSPlayer"};
        if (survival) options.setInts = {{"SurvivalMode", 1}};
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    /// A value of an inspected component, scene field or runtime state.
    static Json Value(const Json& report, const char* type, const char* name) {
        const Json& component = report["inspect"][type];
        if (component.contains("fields") && component["fields"].contains(name)) return component["fields"][name];
        if (component.contains("state") && component["state"].contains(name)) return component["state"][name];
        ADD_FAILURE() << type << "." << name << " is not in the report";
        return nullptr;
    }

    std::filesystem::path dir_;
};

TEST_F(MeleeAndThrowScenario, AnOffhandGrenadeIsThrownAndTheKnifeComesBackReadySooner) {
    // Held for a second once the level takes switching inputs (after 2 s), then let go.
    const std::string hold = R"(, {"t": 2.5, "press": "Throw Grenade", "for": 1.0})";
    const Json drawing = Run(3.3, hold);
    EXPECT_EQ(Value(drawing, "PlayerWeapons", "currentWeapon"), 10) << "the frag grenade raised";
    EXPECT_EQ(Value(drawing, "PlayerWeapons", "offhandThrowActive"), true);
    EXPECT_EQ(Value(drawing, "WeaponBehavior", "fireOnReleaseState"), true) << "drawn on the grenade input";

    const Json back = Run(5.5, hold);
    EXPECT_EQ(Value(back, "PlayerWeapons", "currentWeapon"), 1) << "the knife is back";
    EXPECT_EQ(Value(back, "PlayerWeapons", "offhandThrowActive"), false);
    EXPECT_EQ(Value(back, "WeaponBehavior", "weaponNumber"), 1);
    EXPECT_NEAR(Value(back, "WeaponBehavior", "readyTimeAmt").get<double>(), 0.6 * 0.4, 1e-5)
        << "readyTime × offhandThrowReadyMod";
}

TEST_F(MeleeAndThrowScenario, TheBowReachesFullPowerOverItsDrawTime) {
    const std::string bow = R"(, {"t": 2.3, "call": "PlayerWeapons.SelectWeapon", "args": [8, false, false]})";
    const Json full = Run(5.0, bow + R"(, {"t": 3.0, "press": "Fire", "for": 1.9})");
    EXPECT_EQ(Value(full, "WeaponBehavior", "weaponNumber"), 8);
    EXPECT_NEAR(Value(full, "WeaponBehavior", "fireHoldMult").get<double>(), 1.0, 1e-6) << "a 1.5 s draw";

    const Json tap = Run(3.3, bow + R"(, {"t": 3.0, "press": "Fire", "for": 0.1})");
    const double power = Value(tap, "WeaponBehavior", "fireHoldMult").get<double>();
    EXPECT_GT(power, 0.0);
    EXPECT_LT(power, 0.1) << "a tap draws next to nothing";
    EXPECT_EQ(Value(tap, "WeaponBehavior", "fireOnReleaseState"), true) << "the release waits for the least draw";
}

struct BlockCase {
    const char* attacker;  // an object straight ahead of the player, or straight behind
    bool blocked;
    double health;         // after a 40-point blow (the player takes half; the shield 0.75 of it)
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.attacker; }

class ShieldScenario : public MeleeAndThrowScenario, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ShieldScenario, TheRaisedShieldTakesTheBlowsItFaces) {
    const BlockCase c = GetParam();
    const std::string actions = std::string(R"(,
      {"t": 2.3, "call": "PlayerWeapons.SelectWeapon", "args": [13, false, false]},
      {"t": 3.0, "press": "Zoom", "for": 1.5},
      {"t": 4.0, "call": "FPSPlayer.ApplyDamage", "args": [40.0, {"object": ")") +
                                c.attacker + R"("}, true]})";
    const Json report = Run(4.2, actions, true);
    EXPECT_EQ(Value(report, "WeaponBehavior", "weaponNumber"), 13) << "the shield in hand";
    EXPECT_EQ(Value(report, "FPSPlayer", "zoomed"), true) << "raised on the sights input";
    EXPECT_EQ(Value(report, "FPSPlayer", "blockState"), c.blocked);
    EXPECT_NEAR(Value(report, "FPSPlayer", "hitPoints").get<double>(), c.health, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sides, ShieldScenario,
                         ::testing::Values(BlockCase{"Level/WallNorth", true, 95.0},
                                           BlockCase{"Level/WallSouth", false, 80.0}));

}  // namespace
}  // namespace app::test
