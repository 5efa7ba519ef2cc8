// The smoke test of the game's content: every scene of the scene table loads and runs for 10
// simulated seconds with no warning or error in the log.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/io/Content.h"

namespace {

// Turns the scene table into one test case per scene: the names are read while the suite is
// registered, before any test runs, then each case plays its scene headless and checks the JSON
// report.
std::vector<std::string> SceneNames() {
    engine::io::Content content(engine::io::Content::DefaultRoot());
    std::vector<std::string> names;
    // A true result means failure; the message then becomes the only parameter, so the list is not
    // empty.
    if (content.Load()) return {"the scene table cannot be read"};
    for (const engine::io::SceneEntry& entry : content.scenes()) names.push_back(entry.name);
    return names;
}

class SceneSmoke : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneSmoke, LoadsAndRunsTenSecondsCleanly) {
    app::RunOptions options;
    options.scene = GetParam();
    options.seconds = 10.0;
    const app::RunResult result = app::RunHeadless(options);
    // Stops here on failure, before the report is parsed.
    ASSERT_EQ(result.status, app::kCompleted) << result.message;
    const nlohmann::json report = nlohmann::json::parse(result.report);
    // 10 s in 600 frames is a step of 1/60 s.
    EXPECT_EQ(report["frames"], 600);
    for (const nlohmann::json& line : report["log"]) {
        EXPECT_EQ(line["level"], "info") << "at " << line["t"] << " s: " << line["text"].get<std::string>();
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    // gtest allows only letters, digits and underscores, and names must be unique: "A-1" and "A 1"
    // would both become "A_1". The cast keeps negative chars out of isalnum, where they are
    // undefined.
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, SceneSmoke, ::testing::ValuesIn(SceneNames()), TestName);

}  // namespace
