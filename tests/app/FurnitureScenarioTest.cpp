// The furniture of the play scenes as the runner plays it (docs/SCENARIOS.md, "Doors of the
// House"): a door used twice opens and closes, its collider off for a second after each move; a
// locked door only rattles.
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

// The two paths serve as inspection targets and as keys into the report's "objects". The script
// below spells the same paths out again, so a renamed door has to change in both places.
constexpr const char* kDoor = "Furniture/DoorFrame/Door";
constexpr const char* kLockedDoor = "Furniture/LockedDoorFrame/LockedDoor";

// Both doors are used at 0.5 s and again at 2.0 s. The gap of 1.5 s is longer than the second the
// collider stays off, so the second use meets a door that has settled.
constexpr const char* kDoorsScript = R"([
  {"t": 0.5, "call": "opendoor.PickUpItem", "on": "Furniture/DoorFrame/Door"},
  {"t": 0.5, "call": "opendoor.PickUpItem", "on": "Furniture/LockedDoorFrame/LockedDoor"},
  {"t": 2.0, "call": "opendoor.PickUpItem", "on": "Furniture/DoorFrame/Door"},
  {"t": 2.0, "call": "opendoor.PickUpItem", "on": "Furniture/LockedDoorFrame/LockedDoor"}
])";

class FurnitureScenario : public ::testing::Test {
protected:
    // The random suffix keeps test processes that run side by side out of each other's directory.
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // script before a run reads it.
    FurnitureScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("furniture-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "doors.json", std::ios::binary) << kDoorsScript;
    }
    ~FurnitureScenario() override { std::filesystem::remove_all(dir_); }

    /// The House played for `seconds` with the doors script, both doors inspected at the end.
    Json RunHouse(double seconds) {
        RunOptions options;
        options.scene = "House";
        options.seconds = seconds;
        options.script = dir_ / "doors.json";
        options.inspectObjects = {kDoor, kLockedDoor};
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and the function goes on. An empty report becomes an empty object, because parsing
        // an empty string would throw.
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    /// The furniture sounds of the run, in order.
    static std::vector<std::string> FurnitureSounds(const Json& report) {
        std::vector<std::string> clips;
        for (const Json& sound : report["sounds"]) {
            // A search with rfind from position 0 can match only at the start, so this is a prefix
            // test: sounds from other sources are dropped and the order is kept.
            if (sound["source"].get<std::string>().rfind("ObjectPool/", 0) == 0) clips.push_back(sound["clip"]);
        }
        return clips;
    }

    std::filesystem::path dir_;
};

TEST_F(FurnitureScenario, ADoorTogglesWithItsColliderOffForASecondAndALockedDoorNeverOpens) {
    struct Moment {
        double seconds;
        bool doorOpen;
        bool colliderOn;
        std::vector<std::string> sounds;
    };
    // The times fall on either side of each one-second collider gap: 1.0 is 0.5 s after the first
    // use (off), 1.6 is 1.1 s after it (on), 2.5 is 0.5 s after the second use (off) and 3.2 is
    // 1.2 s after it (on).
    const std::vector<Moment> moments = {
        {0.4, false, true, {}},
        {1.0, true, false, {"doorOpen", "doorLocked"}},
        {1.6, true, true, {"doorOpen", "doorLocked"}},
        {2.5, false, false, {"doorOpen", "doorLocked", "doorClose", "doorLocked"}},
        {3.2, false, true, {"doorOpen", "doorLocked", "doorClose", "doorLocked"}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "after " << m.seconds << " s");
        // Each moment is a new run from zero and not a continuation, which is why the expected
        // sound lists repeat the earlier clips.
        const Json report = RunHouse(m.seconds);
        const Json& door = report["objects"][kDoor];
        const Json& locked = report["objects"][kLockedDoor];
        EXPECT_EQ(door["state"]["opendoor"]["open"], m.doorOpen);
        EXPECT_EQ(door["enabled"]["BoxCollider"], m.colliderOn);
        EXPECT_EQ(locked["state"]["opendoor"]["open"], false);
        EXPECT_EQ(locked["enabled"]["BoxCollider"], true) << "a locked door does not move";
        EXPECT_EQ(FurnitureSounds(report), m.sounds);
        for (const Json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
    }
}

}  // namespace
}  // namespace app::test
