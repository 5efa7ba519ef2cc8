// The report: its keys, the inspection of components and objects, its numbers, and that the
// same arguments give the same bytes.
#include "tests/app/RunnerFixture.h"
#include "tests/app/Probes.h"

#include "app/Report.h"
#include "app/StandInWiring.h"
#include "engine/core/Core.h"

namespace app::test {
namespace {

TEST_F(RunnerTest, ReportHasEveryKeyInItsOrder) {
    // At 60 frames a second the first call falls after 15 frames and the second after 30. The
    // scene change is thus asked for in the frame that runs from 30/60 to 31/60 s.
    RunOptions options = LabScript(R"([
        {"t": 0.25, "call": "RunnerProbe.AskVideo", "arg": 0},
        {"t": 0.5, "call": "RunnerProbe.Go", "arg": "Other"}])");
    options.setInts = {{"Gold", 40}};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    std::vector<std::string> keys;
    // The fixture parses into nlohmann::json, which sorts its keys, so the text is parsed again
    // into a type that keeps the order in which they were written.
    const OrderedJson ordered = OrderedJson::parse(last_.report);
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "scenes", "frames", "time", "log", "host_calls", "clicks", "sounds", "world_effects", "store",
                                              "time_scale", "physics_step", "inspect", "objects", "status",
                                              "error"}));
    EXPECT_EQ(report["scene"], "Other");
    // The load asked for during the frame that ends at 31/60 s takes effect at its end.
    EXPECT_EQ(report["scenes"], Json::parse(R"([{"name": "Lab", "t": 0.0}, {"name": "Other", "t": 0.516666666666667}])"));
    EXPECT_EQ(report["frames"], 60);
    EXPECT_EQ(report["time"], 1.0);
    // Probe writes the first line because Sleeping is inactive and Disabled switches itself off in
    // Awake, before its Start. Gold already reads 40, so the store was filled before any Start
    // ran.
    EXPECT_EQ(report["log"][0], Json::parse(R"({"t": 0.0, "level": "info", "text": "Probe starts: map 0 level 0 Gold 40 Name -"})"));
    EXPECT_EQ(report["host_calls"], Json::parse(R"([{"t": 0.25, "method": "GameVideo1", "args": ["0"]}])"));
    EXPECT_EQ(report["store"], Json::parse(R"({"Gold": 40})"));
    EXPECT_EQ(report["time_scale"], 1.0);
    EXPECT_EQ(report["physics_step"], 0.02);
    // Nothing was asked to be inspected, and both sections are then empty objects, not null or
    // left out.
    EXPECT_EQ(report["inspect"], Json::object());
    EXPECT_EQ(report["objects"], Json::object());
    EXPECT_EQ(report["status"], 0);
    EXPECT_EQ(report["error"], nullptr);
}

TEST_F(RunnerTest, InspectTypeGivesTheFirstComponentWithItsObject) {
    RunOptions options = Lab(0.5);
    // Sleeping comes first in the scene file, but its object is inactive, so the search passes it
    // over and takes the probe on Disabled, ahead of the one on Probe. Reordering kLabScene can
    // change which component is found.
    options.inspectTypes = {"RunnerProbe", "Button", "RunnerReceiver"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    const Json& probe = report["inspect"]["RunnerProbe"];
    // Active objects first, the component in any state.
    EXPECT_EQ(probe["component"], "Disabled:RunnerProbe");
    EXPECT_EQ(probe["enabled"], false);
    // Components are named as object path, colon, type. Play and Locked both carry a Button, and
    // Play stands first in the scene.
    EXPECT_EQ(report["inspect"]["Button"]["component"], "Canvas/Play:Button");
    EXPECT_EQ(report["inspect"]["Button"]["fields"]["onClick"],
              Json::parse(R"([{"target": "Probe", "call": "RunnerProbe.Add", "arg": 5}])"));
    const Json& receiver = report["inspect"]["RunnerReceiver"];
    EXPECT_EQ(receiver["enabled"], true);
    EXPECT_EQ(receiver["active"], true);
    EXPECT_EQ(receiver["active_in_hierarchy"], true);
    EXPECT_EQ(receiver["position"], Json::parse("[0.0, 0.0, 0.0]"));
    EXPECT_EQ(receiver["texts"], Json::array());
    // RunnerReceiver describes only operations and no fields, so its field list is empty.
    EXPECT_EQ(receiver["fields"], Json::object());
}

TEST_F(RunnerTest, InspectObjectGivesStateTextsAndEveryComponent) {
    RunOptions options = Lab(0.5);
    // The last two paths name nothing: one has a real parent and a missing child, the other is
    // missing at the root.
    options.inspectObjects = {"Probe", "Sleeping", "Canvas/Title", "Canvas/Nobody", "Nobody"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    const Json& probe = report["objects"]["Probe"];
    EXPECT_EQ(probe["active"], true);
    EXPECT_EQ(probe["position"], Json::parse("[1.0, 2.0, 3.0]"));
    // Texts come from the two text components in scene order. The probe's own "word" is a plain
    // field and is not among them.
    EXPECT_EQ(probe["texts"], Json::parse(R"(["三维", "屏幕"])"));
    std::vector<std::string> types;
    for (auto it = probe["components"].begin(); it != probe["components"].end(); ++it) types.push_back(it.key());
    // One more than the three components kLabScene gives Probe, so a component added there raises
    // this count.
    EXPECT_EQ(types.size(), 4u);
    // Here a type leads straight to its fields, whereas the "inspect" section puts them one level
    // down under "fields".
    EXPECT_EQ(probe["components"]["RunnerProbe"]["word"], "探针");
    EXPECT_EQ(probe["components"]["TextMesh"]["text"], "三维");
    EXPECT_EQ(report["objects"]["Sleeping"]["active"], false);
    // Sleeping has no parent, so its own switch decides both values.
    EXPECT_EQ(report["objects"]["Sleeping"]["active_in_hierarchy"], false);
    EXPECT_EQ(report["objects"]["Canvas/Title"]["texts"], Json::parse(R"(["标题"])"));
    // A path that names no object is reported as null and does not fail the run.
    EXPECT_EQ(report["objects"]["Canvas/Nobody"], nullptr);
    EXPECT_EQ(report["objects"]["Nobody"], nullptr);
}

// Every path the report writes names its object again for --inspect-object and "click".
TEST_F(RunnerTest, PathsInTheReportAreAcceptedBackByTheRunner) {
    // An object argument is written as {"object": path}. The call has no "on", and it is expected
    // to reach Probe, not the switched-off component on Disabled.
    RunOptions options = LabScript(R"([{"t": 0, "call": "RunnerProbe.See", "arg": {"object": "Canvas/Play"}}])", 0.1);
    options.inspectObjects = {"Probe"};
    Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    // Converting to std::string throws if the value is null, so a reference that was not reported
    // ends the test here.
    const std::string seen = ProbeOf(report, "Probe")["seen"];
    const std::string label = ProbeOf(report, "Probe")["label"];
    EXPECT_EQ(seen, "Canvas/Play");
    EXPECT_EQ(label, "Canvas/Title:Text");

    options = LabScript(R"([{"t": 0, "click": ")" + seen + R"("}])", 0.1);
    // The label names a component, "Canvas/Title:Text", while this option takes object paths, so
    // the part from the colon on is cut off.
    options.inspectObjects = {"Probe", label.substr(0, label.find(':'))};
    report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    // The click runs Play's onClick, which calls RunnerProbe.Add with 5. This is a new run, so the
    // count started at 0.
    EXPECT_EQ(ProbeOf(report, "Probe")["count"], 5);
    EXPECT_NE(report["objects"]["Canvas/Title"], nullptr);
}

TEST_F(RunnerTest, OptionsSetTheStoreAndTheSelectionBeforeTheFirstFrame) {
    RunOptions options = Lab(0.1);
    options.setInts = {{"Gold", 7}};
    options.setTexts = {{"Name", "李"}};
    // Map and level reach the probe through UIStatic values shared by the whole process, so a run
    // that did not reset them would pass them on to the next. The second run below checks for
    // that.
    options.map = 3;
    options.level = 8;
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["log"][0]["text"], "Probe starts: map 3 level 8 Gold 7 Name 李");
    // The run after it starts from the defaults again, as a fresh process would.
    const Json again = Report(Lab(0.1));
    EXPECT_EQ(again["log"][0]["text"], "Probe starts: map 0 level 0 Gold 0 Name -");
}

TEST_F(RunnerTest, TheStoreFileKeepsWritesForTheNextRun) {
    RunOptions options = Lab(0.1);
    // The fixture makes no "store" folder, so the run has to create it before it can open the
    // file.
    options.store = root_ / "store" / "progress.db";
    options.setInts = {{"Gold", 99}};
    ASSERT_EQ(Report(options)["store"], Json::parse(R"({"Gold": 99})"));
    // With nothing set by options, the 99 in the second run can only come from the file.
    options.setInts.clear();
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["store"], Json::parse(R"({"Gold": 99})"));
    EXPECT_EQ(report["log"][0]["text"], "Probe starts: map 0 level 0 Gold 99 Name -");
}

TEST_F(RunnerTest, TheSameArgumentsGiveTheSameBytes) {
    // This replaces the laboratory scene. A roaming probe takes a random step each frame, which
    // makes its position depend on the random generator, and AndroidObj stays to receive the
    // video's answer.
    Write("scenes/Lab.json", R"({"objects": [
        {"name": "Probe", "components": [{"type": "RunnerProbe", "fields": {"roam": true}}]},
        {"name": "AndroidObj", "components": [{"type": "RunnerReceiver"}]}]})");
    RunOptions options = LabScript(R"([
        {"t": 0.1, "call": "RunnerProbe.AskVideo", "arg": 1},
        {"t": 0.2, "press": "Fire", "for": 0.3},
        {"t": 0.3, "set": {"key": "Name", "text": "x"}}])", 2.0);
    options.inspectTypes = {"RunnerProbe"};
    options.inspectObjects = {"Probe"};
    options.report = root_ / "first.json";
    const std::string first = RunHeadless(options).report;
    // The second run writes to another path, so equal bytes also show that the report does not
    // contain its own file name.
    options.report = root_ / "second.json";
    const std::string second = RunHeadless(options).report;
    EXPECT_EQ(first, second);
    // The file must hold exactly the text that RunHeadless returned; binary mode keeps line ends
    // from being translated.
    std::ifstream written(root_ / "first.json", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), first);
    // The seed is what the random walk depends on.
    options.seed = 2;
    // Over 2 s the probe takes 120 random steps, and its position is in the report through
    // inspectObjects, so another seed shows up there.
    EXPECT_NE(RunHeadless(options).report, first);
}

TEST(ReportNumbers, FloatsAreShortAndOtherNumbersHaveFifteenDigits) {
    // The function receives a double, so only the value can tell that it began as a float.
    // Widened, 0.1f is 0.100000001490116 to fifteen digits, yet it must print as 0.1.
    EXPECT_EQ(OrderedJson(ReportNumber(static_cast<double>(0.1f))).dump(), "0.1");
    EXPECT_EQ(OrderedJson(ReportNumber(static_cast<double>(1.0f / 3.0f))).dump(), "0.33333334");
    EXPECT_EQ(OrderedJson(ReportNumber(3.0 / 60.0)).dump(), "0.05");
    // Fifteen significant digits round 0.016666666666666666 to this. The same rounding gives the
    // 0.516666666666667 of the scene change in the first test.
    EXPECT_EQ(OrderedJson(ReportNumber(1.0 / 60.0)).dump(), "0.0166666666666667");
    // A whole value keeps its ".0", so a reader still sees a floating-point number.
    EXPECT_EQ(OrderedJson(ReportNumber(2.0)).dump(), "2.0");
    // The source type has already sorted "b" behind "a", and the conversion keeps that order. The
    // integer 3 stays an integer and does not become 3.0.
    EXPECT_EQ(ToReportJson(nlohmann::json::parse(R"({"b": [0.25, 3], "a": "x"})")).dump(),
              R"({"a":"x","b":[0.25,3]})");
}

TEST_F(RunnerTest, AnErrorOutOfAFrameStopsTheRunWithStatusOne) {
    Write("scenes/Lab.json", R"({"objects": [
        {"name": "Probe", "components": [{"type": "RunnerProbe", "fields": {"failOnFrame": 10}}]}]})");
    const Json report = Report(Lab());
    EXPECT_EQ(last_.status, kRunFailed);
    EXPECT_NE(last_.message.find("probe update failed"), std::string::npos) << last_.message;
    // The probe throws when frameCount is 10. Frames count from 1 and the failing one is not
    // finished, so nine are reported.
    EXPECT_EQ(report["frames"], 9);
    // A run that fails midway still gives a report, unlike one whose content cannot be loaded.
    EXPECT_EQ(report["status"], kRunFailed);
    EXPECT_EQ(report["log"].back()["level"], "error");
}

TEST_F(RunnerTest, AnOperationThatFailsIsAnErrorLineAndTheRunGoesOn) {
    // The same kind of exception as in the test above, but thrown by a scripted call and not by
    // Update. It is caught around the call, so all 60 frames run.
    const Json report = Report(LabScript(R"([{"t": 0.5, "call": "RunnerProbe.Fail"}])"));
    EXPECT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["frames"], 60);
    EXPECT_EQ(report["log"].back(), Json::parse(R"({"t": 0.5, "level": "error", "text": "RunnerProbe.Fail failed: probe call failed"})"));
}

TEST_F(RunnerTest, BadContentExitsWithStatusThree) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    };
    // In order: JSON that breaks off, JSON without a scene list, an unknown component type, a
    // field value of the wrong kind, and a reference to an object that is not in the scene. Each
    // message must name the culprit.
    const Case cases[] = {
        {"scenes.json", R"({"scenes": [)", "scenes.json"},
        {"scenes.json", R"({"levels": []})", "scene table"},
        {"scenes/Lab.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", "NoSuchType"},
        {"scenes/Lab.json", R"({"objects": [{"name": "A", "components": [{"type": "RunnerProbe", "fields": {"count": "x"}}]}]})", "RunnerProbe.count"},
        {"scenes/Lab.json", R"({"objects": [{"name": "A", "components": [{"type": "RunnerProbe", "fields": {"seen": "Ghost"}}]}]})", "Ghost"},
    };
    for (const Case& c : cases) {
        // Both files are put back to a good state before one is overwritten, so a case does not
        // inherit the damage of the one before it.
        Write("scenes.json", R"({"scenes": [{"name": "Lab", "file": "scenes/Lab.json"}]})");
        Write("scenes/Lab.json", kLabScene);
        Write(c.file, c.text);
        const RunResult result = RunHeadless(Lab());
        EXPECT_EQ(result.status, kContentError) << c.text;
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << c.text << " -> " << result.message;
        EXPECT_TRUE(result.report.empty());
    }
}

// The stand-in host answers rewarded videos as --host-videos says.
TEST_F(RunnerTest, HostVideosSucceedNeverOrAfterADelay) {
    struct Case {
        engine::VideoPolicy policy;
        std::optional<double> rewardedAt;  // run time of the answer's log line
    };
    // The request goes out at 0.5 s. Succeed answers one frame later, at 0.5 + 1/60 s; After(0.25)
    // answers at 0.75 s; After(5.0) would answer at 5.5 s, long after the 1 s run has ended.
    const Case cases[] = {
        {engine::VideoPolicy::Succeed(), 0.5 + 1.0 / 60.0},
        {engine::VideoPolicy::Never(), std::nullopt},
        {engine::VideoPolicy::After(0.25), 0.75},
        {engine::VideoPolicy::After(5.0), std::nullopt},  // beyond the run
    };
    for (const Case& c : cases) {
        RunOptions options = LabScript(R"([{"t": 0.5, "call": "RunnerProbe.AskVideo", "arg": 1}])");
        options.videos = c.policy;
        const Json report = Report(options);
        ASSERT_EQ(last_.status, kCompleted) << last_.message;
        std::optional<double> rewardedAt;
        for (const Json& line : report["log"]) {
            // AskVideo passes its number as text with the host call, and the answer brings it back
            // to AdSuccessCallBack on AndroidObj, which logs this line.
            if (line["text"] == "AndroidObj rewarded 1") rewardedAt = line["t"].get<double>();
        }
        // Both must be present or both absent before the times are compared, so an answer under
        // Never fails here.
        ASSERT_EQ(rewardedAt.has_value(), c.rewardedAt.has_value());
        if (rewardedAt) {
            EXPECT_NEAR(*rewardedAt, *c.rewardedAt, 1e-9);
        }
        // The request is recorded under every policy, whether or not an answer follows.
        EXPECT_EQ(report["host_calls"][0]["method"], "GameVideo1");
    }
}

TEST(StandInWiring, AnswersGoToTheObjectCarryingTheType) {
    engine::World world;
    // The inactive carrier is created first, so a search that ignored the active state would
    // answer to Off and not to Hands.
    engine::GameObject& off = world.CreateObject("Off");
    off.AddComponent<RunnerReceiver>();
    off.SetActive(false);
    world.CreateObject("Hands").AddComponent<RunnerReceiver>();
    const engine::HostCall call{0.0, "UnlockOne", {}};
    // The arguments after the call are the host method to react to, the component type to look
    // for, and the operation to call on the object that carries it.
    const auto answer = AnswerOnCarrier(world, call, "UnlockOne", "RunnerReceiver", "UnlockBack");
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (engine::HostMessage{"Hands", "UnlockBack", ""}));
    // These three give no answer, each for its own reason: the call is for another method, the
    // type is registered but no object carries it, and the type does not exist at all. An unknown
    // type must not throw.
    EXPECT_FALSE(AnswerOnCarrier(world, call, "ShowVideoBegin", "RunnerReceiver", "UnlockBack"));
    EXPECT_FALSE(AnswerOnCarrier(world, call, "UnlockOne", "RunnerProbe", "UnlockBack"));
    EXPECT_FALSE(AnswerOnCarrier(world, call, "UnlockOne", "NoSuchType", "UnlockBack"));
}

}  // namespace
}  // namespace app::test
