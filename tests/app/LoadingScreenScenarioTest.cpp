// The loading scene as the runner plays it: during its second it shows "加载中…", a bar filling
// and the tip of the day, one of the scene's own list, chosen by the seed; then it goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

RunResult RunLoading(double seconds, std::uint64_t seed) {
    RunOptions options;
    options.scene = "Loading";
    options.seconds = seconds;
    options.seed = seed;
    options.inspectTypes = {"LoadingTips"};
    options.inspectObjects = {"Canvas/Title", "Canvas/Tip", "Canvas/BarBack/Bar"};
    return RunHeadless(options);
}

TEST(LoadingScreenScenario, TheLoadingSecondShowsTheSeedsTipOfTheDay) {
    std::set<std::string> shown;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const RunResult run = RunLoading(0.5, seed);
        ASSERT_EQ(run.status, kCompleted) << run.message;
        const Json report = Json::parse(run.report);
        EXPECT_EQ(report["scene"], "Loading");
        const Json& objects = report["objects"];
        EXPECT_EQ(objects["Canvas/Title"]["texts"], Json::array({"加载中…"}));
        const std::vector<std::string> tips = report["inspect"]["LoadingTips"]["fields"]["tips"];
        ASSERT_GE(tips.size(), 8u);
        ASSERT_EQ(objects["Canvas/Tip"]["texts"].size(), 1u);
        const std::string tip = objects["Canvas/Tip"]["texts"][0];
        EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << "\"" << tip << "\" is not one of the scene's tips";
        shown.insert(tip);
        const float fill = objects["Canvas/BarBack/Bar"]["components"]["Image"]["fillAmount"];
        EXPECT_NEAR(fill, 0.5f, 0.02f) << "half way through the wait";
        for (const Json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line["text"];

        // The same seed gives the same run, byte for byte.
        EXPECT_EQ(RunLoading(0.5, seed).report, run.report);
    }
    EXPECT_GE(shown.size(), 3u) << "the tip changes with the seed";
}

TEST(LoadingScreenScenario, AfterItsSecondTheLoadingSceneGoesOn) {
    const RunResult run = RunLoading(1.5, 1);
    ASSERT_EQ(run.status, kCompleted) << run.message;
    const Json report = Json::parse(run.report);
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][1]["name"], "House") << "no map selected: the first map";
    EXPECT_EQ(report["inspect"]["LoadingTips"], nullptr);
}

}  // namespace
}  // namespace app::test
