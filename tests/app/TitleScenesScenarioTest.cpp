// Runner scenario of docs/SCENARIOS.md: the title and credit scenes on the real content. The
// selection screen opens each of the five scenes by its button; each scene plays its texts at its
// own pace (titles typed a letter every 0.1 s, a text that blinks and turns under the orbiting
// camera, a text lit and then flickered out by the comet, texts turned over one into the next,
// bursts of lines); "MENU" in any of them, and on the selection screen, returns to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

class TitleScenesScenario : public ::testing::Test {
protected:
    TitleScenesScenario() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("title-scenes-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~TitleScenesScenario() override { std::filesystem::remove_all(dir_); }

    Json Run(const std::string& scene, double seconds, const std::string& script = "[]",
             std::vector<std::string> objects = {}, bool effects = false) {
        const std::filesystem::path file = dir_ / "script.json";
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = scene;
        options.seconds = seconds;
        options.script = file;
        options.inspectObjects = std::move(objects);
        options.reportEffects = effects;
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        if (result.report.empty()) return Json::object();
        const Json report = Json::parse(result.report);
        for (const Json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
        return report;
    }
    static std::vector<std::string> SceneNames(const Json& report) {
        std::vector<std::string> names;
        for (const Json& scene : report["scenes"]) names.push_back(scene["name"]);
        return names;
    }
    static const Json& State(const Json& report, const std::string& path, const std::string& type) {
        return report["objects"][path]["state"][type];
    }

    std::filesystem::path dir_;
};

TEST_F(TitleScenesScenario, TheSelectionScreenOpensEachSceneByItsNumber) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const std::string label = "scene " + std::to_string(n);
        const Json report = Run("Titles", 1.0, R"([{"t": 0.5, "gui": ")" + label + R"("}])");
        EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"Titles", "Title" + std::to_string(n)}));
    }
}

TEST_F(TitleScenesScenario, MenuReturnsToTheMainMenuFromEveryTitleScene) {
    for (const char* scene : {"Titles", "Title1", "Title2", "Title3", "Title4", "Title5"}) {
        SCOPED_TRACE(scene);
        const Json report = Run(scene, 1.0, R"([{"t": 0.5, "gui": "MENU"}])");
        EXPECT_EQ(SceneNames(report), (std::vector<std::string>{scene, "Menu"}));
    }
}

// Each title is typed a letter every 0.1 s from its start time (3, 9 and 15 s), so a title of n
// letters is done n x 0.1 s after it: the first two have 4, the third 10.
TEST_F(TitleScenesScenario, TitlesAreTypedALetterEveryTenthOfASecond) {
    const struct {
        double seconds;
        bool first, second, third;
    } moments[] = {{2.95, false, false, false}, {3.35, false, false, false}, {3.45, true, false, false},
                   {9.35, true, false, false},  {9.45, true, true, false},   {15.95, true, true, false},
                   {16.05, true, true, true}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.seconds);
        const Json report = Run("Title1", m.seconds, "[]", {"titles/title1", "titles/title2", "titles/title3", "titles/letter"});
        EXPECT_EQ(State(report, "titles/title1", "title")["t1_stop"], m.first);
        EXPECT_EQ(State(report, "titles/title2", "title")["t2_stop"], m.second);
        EXPECT_EQ(State(report, "titles/title3", "title")["t3_stop"], m.third);
        // The first letter comes 0.1 s after the first title's start.
        if (m.seconds > 3.15) {
            EXPECT_EQ(report["objects"]["titles/letter"]["texts"], Json::array({"恐"}));
        } else {
            EXPECT_FALSE(report["objects"].contains("titles/letter") && report["objects"]["titles/letter"] != nullptr &&
                         !report["objects"]["titles/letter"]["texts"].empty());
        }
    }
}

TEST_F(TitleScenesScenario, TheGrowingTextBlinksSixTimesThenTurnsToItsSecondText) {
    const Json early = Run("Title2", 1.5, "[]", {"text"});
    EXPECT_EQ(early["objects"]["text"]["texts"], Json::array({"黑夜降临"}));
    EXPECT_EQ(State(early, "text", "text_control")["blink"], 1) << "the camera has not turned yet";
    const Json late = Run("Title2", 6.0, "[]", {"text"});
    EXPECT_EQ(late["objects"]["text"]["texts"], Json::array({"活下去"}));
    EXPECT_EQ(State(late, "text", "text_control")["blink"], 10);
}

TEST_F(TitleScenesScenario, TheCometLightsItsTextThenItFlickersFourTimesAndHides) {
    const Json before = Run("Title3", 1.0, "[]", {"text"});
    EXPECT_EQ(State(before, "text", "Text_control")["count"], 0);
    const Json after = Run("Title3", 8.0, "[]", {"text"});
    EXPECT_EQ(State(after, "text", "Text_control")["count"], 4) << "four cycles, then it stays hidden";
    EXPECT_FLOAT_EQ(after["objects"]["text"]["components"]["TextMesh"]["color"][3].get<float>(), 0.0f);
}

TEST_F(TitleScenesScenario, TheTextsTurnOverUpToTheFourthAndStop) {
    const Json first = Run("Title4", 2.0, "[]", {"text"});
    EXPECT_EQ(State(first, "text", "Text_control2")["count"], 0);
    const Json last = Run("Title4", 20.0, "[]", {"text", "text/text2"});
    EXPECT_EQ(State(last, "text", "Text_control2")["count"], 3) << "it stops once count + 1 reaches 4";
    EXPECT_EQ(last["objects"]["text/text2"]["components"]["TextMesh"]["text"], "除了你");
}

TEST_F(TitleScenesScenario, TheSecondBurstComesSixSecondsAfterTheFirst) {
    const Json early = Run("Title5", 1.0, "[]", {"p_1", "p_2", "p_1/lines", "p_1/transparent"});
    EXPECT_EQ(State(early, "p_1", "lines_creator")["created"], true);
    EXPECT_EQ(State(early, "p_2", "lines_creator")["created"], false);
    EXPECT_TRUE(early["objects"]["p_1/lines"].is_object()) << "the lines are spawned as children named after their kind";
    EXPECT_TRUE(early["objects"]["p_1/transparent"].is_object());
    const Json late = Run("Title5", 6.2, "[]", {"p_2"});
    EXPECT_EQ(State(late, "p_2", "lines_creator")["created"], true);
}

// The title scenes' cameras draw the worn video look every frame; the comet scene's glitch
// switch turns its glitch on.
TEST_F(TitleScenesScenario, TheTitleCamerasDrawTheWornVideoLookAndTheCometSceneGlitches) {
    const Json report = Run("Title3", 0.5, "[]", {}, true);
    ASSERT_FALSE(report["effects"].empty());
    const Json& last = report["effects"].back()["cameras"];
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]["camera"], "Main Camera:Camera");
    EXPECT_EQ(last[0]["main"], true);
    std::map<std::string, Json> byShader;
    for (const Json& effect : last[0]["effects"]) byShader[effect["shader"]] = effect;
    ASSERT_EQ(byShader.count("Custom/VHSeffect"), 1u);
    EXPECT_EQ(byShader["Custom/VHSeffect"]["enabled"], true);
    EXPECT_FLOAT_EQ(byShader["Custom/VHSeffect"]["floats"]["_Intensity"].get<float>(), 0.74f);
    ASSERT_EQ(byShader.count("Custom/Glitch"), 1u);
    EXPECT_EQ(byShader["Custom/Glitch"]["enabled"], true);
    EXPECT_FLOAT_EQ(byShader["Custom/Glitch"]["floats"]["_Intensity"].get<float>(), 0.35f);
    // The noise moves from frame to frame.
    const Json& first = report["effects"].front()["cameras"][0]["effects"];
    const Json& next = report["effects"][1]["cameras"][0]["effects"];
    auto noise = [](const Json& effects) {
        for (const Json& e : effects) {
            if (e["shader"] == "Custom/VHSeffect") return e["floats"]["_OffsetNoiseX"].get<float>();
        }
        return 0.0f;
    };
    EXPECT_NE(noise(first), noise(next));
}

}  // namespace
}  // namespace app::test
