// The committed replays of the play scenes. Level 1 of each scene was played once by the bot and recorded
// (tests/replays/<Scene>.recording); its replay must report exactly what the recorded run did:
// the hash of the report (FNV-1a, <Scene>.hash) is the check, and the report itself
// (<Scene>.report.json) says what differs when it fails, as the first report line that is not
// the same. The game is deterministic, so a replay that reports anything else means the game
// behaves differently than it did. When it changed on purpose, tools/update-replays.sh (or this
// program with GAME_UPDATE_REPLAYS=1) records every scene again and rewrites the three files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/Runner.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

/// A play scene with its committed replay.
struct MapReplay {
    const char* scene;
    int map;  ///< its number in the map table (UIStatic.intoMap)
};

// Test names and failures show the scene.
void PrintTo(const MapReplay& map, std::ostream* out) { *out << map.scene; }

constexpr MapReplay kMaps[] = {
    {"House", 0}, {"Office", 1}, {"Supermarket", 2}, {"Cafeteria", 3}, {"Gallery", 4},
};
// How a recording is made: the bot plays level 1 of the story, seed 1, for two minutes, going on
// to the next level when it wins (or a retry when it loses), so that the loads between levels
// are in the replay too.
constexpr std::uint64_t kSeed = 1;
constexpr double kSeconds = 120.0;

fs::path ReplayDir() { return fs::path(GAME_SOURCE_DIR) / "tests" / "replays"; }
fs::path FileOf(const MapReplay& map, std::string_view extension) {
    return ReplayDir() / fmt::format("{}.{}", map.scene, extension);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// The 64-bit FNV-1a hash of a report, as the hash files hold it (16 hex digits).
std::string HashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return fmt::format("{:016x}", hash);
}

/// Where two reports first differ, as "line N" with both lines; empty when they are the same.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return {};
        if (moreA != moreB || lineA != lineB) {
            return fmt::format("line {}:\n  committed: {}\n  replayed:  {}", line, moreA ? lineA : "(the end)",
                               moreB ? lineB : "(the end)");
        }
    }
}

/// The replay of a recording; its report, with the run's status checked.
std::string ReplayReport(const fs::path& recording) {
    RunOptions options;
    options.replay = recording;
    const RunResult result = RunHeadless(options);
    EXPECT_EQ(result.status, kCompleted) << result.message;
    return result.report;
}

/// Plays level 1 of the scene again, records it, and rewrites its committed files.
void Rerecord(const MapReplay& map) {
    RunOptions options;
    options.scene = map.scene;
    options.map = map.map;
    options.level = 1;
    options.seed = kSeed;
    options.seconds = kSeconds;
    options.bot = true;
    options.record = FileOf(map, "recording");
    const RunResult recorded = RunHeadless(options);
    ASSERT_EQ(recorded.status, kCompleted) << recorded.message;
    const std::string report = ReplayReport(FileOf(map, "recording"));
    ASSERT_EQ(report, recorded.report) << "the replay does not report the recorded run: "
                                       << FirstDifference(recorded.report, report);
    WriteText(FileOf(map, "report.json"), report);
    WriteText(FileOf(map, "hash"), HashOf(report) + "\n");
}

class MapReplayTest : public ::testing::TestWithParam<MapReplay> {};

TEST_P(MapReplayTest, ReportsWhatTheRecordedRunReported) {
    const MapReplay& map = GetParam();
    if (const char* update = std::getenv("GAME_UPDATE_REPLAYS"); update != nullptr && std::string_view(update) == "1") {
        Rerecord(map);
    }
    ASSERT_TRUE(fs::exists(FileOf(map, "recording"))) << FileOf(map, "recording") << " is missing";
    const std::string committedHash = ReadText(FileOf(map, "hash")).substr(0, 16);
    const std::string report = ReplayReport(FileOf(map, "recording"));
    if (HashOf(report) == committedHash) return;
    const std::string committed = ReadText(FileOf(map, "report.json"));
    if (HashOf(committed) != committedHash) {
        FAIL() << map.scene << ": the replay's report hashes to " << HashOf(report) << ", not " << committedHash
               << ", and " << FileOf(map, "report.json") << " is not the committed report either "
               << "(run tools/update-replays.sh when the game changed on purpose)";
    }
    FAIL() << map.scene << ": the replay's report hashes to " << HashOf(report) << ", not " << committedHash
           << "; it first differs at " << FirstDifference(committed, report)
           << "\n(run tools/update-replays.sh when the game changed on purpose)";
}

INSTANTIATE_TEST_SUITE_P(Replays, MapReplayTest, ::testing::ValuesIn(kMaps),
                         [](const ::testing::TestParamInfo<MapReplay>& p) { return std::string(p.param.scene); });

TEST(ReplayCompare, NamesTheFirstLineThatDiffers) {
    struct Case {
        const char* expected;
        const char* actual;
        const char* says;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1\n}\n", "{\n  \"a\": 1\n}\n", ""},
        {"{\n  \"a\": 1\n}\n", "{\n  \"a\": 2\n}\n", "line 2:\n  committed:   \"a\": 1\n  replayed:    \"a\": 2"},
        {"{\n}\n", "{\n}\nmore\n", "line 3:\n  committed: (the end)\n  replayed:  more"},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstDifference(c.expected, c.actual), c.says) << c.actual;
    EXPECT_EQ(HashOf(""), "cbf29ce484222325");
    EXPECT_EQ(HashOf("a"), "af63dc4c8601ec8c");
}

}  // namespace
}  // namespace app::test
