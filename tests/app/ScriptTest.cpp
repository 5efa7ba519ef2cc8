// Scripts: each kind of action against the laboratory scene, and every way a script goes wrong.
#include "tests/app/RunnerFixture.h"

#include "app/ScriptPlayer.h"

namespace app::test {
namespace {

// A press without "for" lasts a single frame. With "for" it lasts the time divided by the frame
// step, so 0.25 s at 60 frames a second is 15 frames.
TEST_F(RunnerTest, PressHoldsAButtonForItsTimeOrOneFrame) {
    RunOptions options = LabScript(R"([
        {"t": 0.1, "press": "Fire"},
        {"t": 0.5, "press": "Fire", "for": 0.25}])");
    // The probe has to be named here for its state to appear in the report that is read below.
    options.inspectObjects = {"Probe"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(ProbeOf(report, "Probe")["heldFrames"], 1 + 15);
    // The down state is counted once per press however long the button is held, so two presses
    // give 2 while the held count is 16.
    EXPECT_EQ(ProbeOf(report, "Probe")["downFrames"], 2);
}

// An axis action with "for" covers 0.5 s x 60 = 30 frames and then lets go. One without "for"
// keeps its value until the run ends, which is why the last value read is 1.
TEST_F(RunnerTest, AxisHoldsItsValueOrGoesBackToZeroAfterItsTime) {
    RunOptions options = LabScript(R"([
        {"t": 0, "axis": "Horizontal", "value": -0.5, "for": 0.5},
        {"t": 0.75, "axis": "Horizontal", "value": 1}])");
    options.inspectObjects = {"Probe"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    // 30 frames at -0.5, then 0 until 0.75 s, then 1 for the last 15 frames.
    EXPECT_EQ(ProbeOf(report, "Probe")["axisFrames"], 30 + 15);
    EXPECT_EQ(ProbeOf(report, "Probe")["lastAxis"], 1.0);
}

// "args" lists the arguments one by one, while "arg" is a single argument that may itself be an
// array, as the position for Place is. An object argument is written as {"object": path}, and null
// clears a reference.
TEST_F(RunnerTest, CallsConvertEveryKindOfArgument) {
    RunOptions options = LabScript(R"([
        {"t": 0, "call": "RunnerProbe.Mix", "args": [7, 2.5, true]},
        {"t": 0, "call": "RunnerProbe.Place", "arg": [4, 5, 6]},
        {"t": 0, "call": "RunnerProbe.See", "arg": {"object": "Canvas/Title"}},
        {"t": 0, "call": "RunnerProbe.Say", "arg": "你好"},
        {"t": 0.5, "call": "RunnerProbe.See", "arg": null}])");
    options.inspectObjects = {"Probe"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    const Json probe = ProbeOf(report, "Probe");
    EXPECT_EQ(probe["count"], 7);
    EXPECT_EQ(probe["speed"], 2.5);
    EXPECT_EQ(probe["flag"], true);
    // The See call at 0.5 s passes null after the one at time 0 passed Canvas/Title, so the state
    // at the end of the run shows the later value.
    EXPECT_EQ(probe["seen"], nullptr);
    EXPECT_EQ(report["objects"]["Probe"]["position"], Json::parse("[4.0, 5.0, 6.0]"));
    // Only the last log line is compared, because other lines may come before it; the non-ASCII
    // text has to come through unchanged.
    EXPECT_EQ(LogTexts(report).back(), "你好");
}

// The target is found by type alone, so the choice among several probes matters: an enabled one on
// an active object wins, then one on an inactive object. A disabled component is passed over in
// both runs.
TEST_F(RunnerTest, CallsGoToTheFirstEnabledComponentOnActiveObjectsFirst) {
    RunOptions options = LabScript(R"([{"t": 0, "call": "RunnerProbe.Add", "arg": 3}])");
    options.inspectObjects = {"Sleeping", "Disabled", "Probe"};
    Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(ProbeOf(report, "Sleeping")["count"], 0);
    EXPECT_EQ(ProbeOf(report, "Disabled")["count"], 0);
    EXPECT_EQ(ProbeOf(report, "Probe")["count"], 3);

    // With no enabled probe on an active object, the one on the inactive object gets the call.
    Write("scenes/Lab.json", R"({"objects": [
        {"name": "Sleeping", "active": false, "components": [{"type": "RunnerProbe"}]},
        {"name": "Disabled", "components": [{"type": "RunnerProbe", "fields": {"disableOnAwake": true}}]}]})");
    // The rewritten scene has no Probe object, so only the two that remain are inspected. The
    // script in the options is used again as it is.
    options.inspectObjects = {"Sleeping", "Disabled"};
    report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(ProbeOf(report, "Sleeping")["count"], 3);
    EXPECT_EQ(ProbeOf(report, "Disabled")["count"], 0);
}

// A host action is queued and not run on the spot: sent at 0.5 s, it is logged one frame step
// later. Both messages are sent at the same time and must keep their order, and the second shows
// that "arg" may be left out.
TEST_F(RunnerTest, HostMessagesArriveAtTheStartOfTheNextFrame) {
    const Json report = Report(LabScript(R"([
        {"t": 0.5, "host": {"object": "AndroidObj", "method": "AdSuccessCallBack", "arg": "1"}},
        {"t": 0.5, "host": {"object": "AndroidObj", "method": "UnlockBack"}}])"));
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    std::vector<Json> delivered;
    for (const Json& line : report["log"]) {
        // rfind with position 0 can match only at the start of the text, so this keeps the lines
        // that begin with the object's name.
        if (line["text"].get<std::string>().rfind("AndroidObj", 0) == 0) delivered.push_back(line);
    }
    // This must be an ASSERT, since the lines after it index both elements.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0]["text"], "AndroidObj rewarded 1");
    EXPECT_EQ(delivered[1]["text"], "AndroidObj unlocked");
    EXPECT_NEAR(delivered[0]["t"].get<double>(), 0.5 + 1.0 / 60.0, 1e-9);
}

// The second write to Gold replaces an integer with a text, so a key takes the type of its latest
// write. The whole store is compared, which also means that no other key may be there.
TEST_F(RunnerTest, SetWritesTheStoreBetweenFrames) {
    const Json report = Report(LabScript(R"([
        {"t": 0.2, "set": {"key": "Gold", "int": 250}},
        {"t": 0.3, "set": {"key": "Name", "text": "玩家"}},
        {"t": 0.4, "set": {"key": "Gold", "text": "now a text"}}])"));
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["store"], Json::parse(R"({"Gold": "now a text", "Name": "玩家"})"));
}

// The click on Canvas/Locked adds nothing to the count and is no error either: the run completes
// and the third click still works. The total of 10 comes from the two clicks on Play.
TEST_F(RunnerTest, ClickRunsTheListenersOfAnInteractableButtonOnly) {
    RunOptions options = LabScript(R"([
        {"t": 0.1, "click": "Canvas/Play"},
        {"t": 0.2, "click": "Canvas/Locked"},
        {"t": 0.3, "click": "Canvas/Play"}])");
    options.inspectObjects = {"Probe"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(ProbeOf(report, "Probe")["count"], 10);
}

// A click lands at the centre of the button it names, as a tap there would, and reaches
// whatever is on top: a lock drawn over a button keeps it, a lock below a button passes it on, a
// dialog's dim keeps what is behind it out of reach, and a button that is not on the screen is
// not reached at all. The report says where each landed and what took it.
TEST_F(RunnerTest, AClickReachesWhatIsOnTopOfTheButtonItNames) {
    Write("scenes.json", R"({"scenes": [{"name": "Lab", "file": "scenes/Lab.json"},
                                        {"name": "Shop", "file": "scenes/Shop.json"}]})");
    // Each button adds a different power of ten, so the final count shows exactly which listeners
    // ran. Take and its Lock are siblings at one position with the lock later in the list, hence
    // on top; Buy has its Lock as a child, so a hit on that lock passes up to the button.
    Write("scenes/Shop.json", R"({"objects": [
      {"name": "Probe", "components": [{"type": "RunnerProbe"}]},
      {"name": "Canvas", "layer": 5, "children": [
        {"name": "Take", "position": [-300, 0, 0], "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Probe", "call": "RunnerProbe.Add", "arg": 1}]}}]},
        {"name": "Lock", "position": [-300, 0, 0], "components": [{"type": "Image", "fields": {"sprite": "lock"}}]},
        {"name": "Buy", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Probe", "call": "RunnerProbe.Add", "arg": 10}]}}],
         "children": [{"name": "Lock", "components": [{"type": "Image", "fields": {"sprite": "lock"}}]}]},
        {"name": "Later", "active": false, "position": [300, 0, 0], "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Probe", "call": "RunnerProbe.Add", "arg": 100}]}}]},
        {"name": "Dialog", "active": false, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}],
         "children": [{"name": "Yes", "position": [0, -200, 0], "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Probe", "call": "RunnerProbe.Add", "arg": 1000}]}}]}]}]}
    ]})");
    // Buy is clicked both before and after the dialog is shown at 0.4 s, so the same click is seen
    // once getting through and once being stopped by the dim.
    RunOptions options = LabScript(R"([
        {"t": 0.1, "click": "Canvas/Take"},
        {"t": 0.2, "click": "Canvas/Buy"},
        {"t": 0.3, "click": "Canvas/Later"},
        {"t": 0.4, "call": "RunnerProbe.Show", "arg": {"object": "Canvas/Dialog"}},
        {"t": 0.5, "click": "Canvas/Buy"},
        {"t": 0.6, "click": "Canvas/Dialog/Yes"}])");
    options.scene = "Shop";
    options.inspectObjects = {"Probe"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(ProbeOf(report, "Probe")["count"], 10 + 1000) << "only Buy (below its own lock) and the dialog's Yes";
    // Positions count from the canvas centre at (640, 360), and screen y grows downwards: Take at
    // x -300 lands at 640 - 300 = 340, and Yes at y -200 lands at 360 + 200 = 560. A button that
    // is not on screen has null for both place and hit.
    const Json expected = Json::parse(R"([
        {"t": 0.1, "click": "Canvas/Take", "at": [340, 360], "hit": "Canvas/Lock", "button": null, "pressed": false},
        {"t": 0.2, "click": "Canvas/Buy", "at": [640, 360], "hit": "Canvas/Buy/Lock", "button": "Canvas/Buy", "pressed": true},
        {"t": 0.3, "click": "Canvas/Later", "at": null, "hit": null, "button": null, "pressed": false},
        {"t": 0.5, "click": "Canvas/Buy", "at": [640, 360], "hit": "Canvas/Dialog", "button": null, "pressed": false},
        {"t": 0.6, "click": "Canvas/Dialog/Yes", "at": [640, 560], "hit": "Canvas/Dialog/Yes", "button": "Canvas/Dialog/Yes", "pressed": true}
    ])");
    ASSERT_EQ(report["clicks"].size(), expected.size()) << report["clicks"].dump(1);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report["clicks"][i], expected[i]) << i;
}

// The file is deliberately out of time order: actions are sorted by time, and equal times keep
// their order in the file. An action due exactly at the end of the run still happens, while 1.01 s
// rounds up to frame 61 and is never reached.
TEST_F(RunnerTest, ActionsAtTheSameTimeRunInFileOrderAndLateOnesNever) {
    const Json report = Report(LabScript(R"([
        {"t": 1.0, "call": "RunnerProbe.Say", "arg": "at the end"},
        {"t": 0.5, "call": "RunnerProbe.Say", "arg": "first"},
        {"t": 0.5, "call": "RunnerProbe.Say", "arg": "second"},
        {"t": 1.01, "call": "RunnerProbe.Say", "arg": "never"}])"));
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    std::vector<std::string> said;
    for (const Json& line : report["log"]) {
        const std::string text = line["text"];
        // Log lines containing "starts" do not come from the script, so they are left out before
        // the comparison.
        if (text.find("starts") == std::string::npos) said.push_back(text);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"first", "second", "at the end"}));
}

// Script time must go on while the game is paused, or the Resume at 1.5 s would never come due.
// Frames and reported time also count through the pause: 2 s x 60 = 120 frames.
TEST_F(RunnerTest, AScriptCanUnpauseAPausedGame) {
    const Json report = Report(LabScript(R"([
        {"t": 0, "call": "RunnerProbe.Pause"},
        {"t": 1, "press": "Fire", "for": 0.5},
        {"t": 1.5, "call": "RunnerProbe.Resume"}])", 2.0));
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["time"], 2.0);
    EXPECT_EQ(report["time_scale"], 1.0);
}

// A time between two frames moves up to the later one: 0.101 s is 6.06 steps, so frame 7. A time
// that misses a whole step only by floating-point error must not be pushed a frame further.
TEST(ScriptTiming, ActionsFallOnFrameBoundaries) {
    constexpr double kStep = 1.0 / 60.0;
    EXPECT_EQ(ScriptPlayer::DueFrame(0.0, kStep), 0);
    EXPECT_EQ(ScriptPlayer::DueFrame(0.1, kStep), 6);  // 0.1 / (1/60) is not exactly 6
    EXPECT_EQ(ScriptPlayer::DueFrame(0.101, kStep), 7);
    EXPECT_EQ(ScriptPlayer::DueFrame(0.001, kStep), 1);
    // A hold of zero still gives one frame, otherwise a press without "for" would never be seen.
    EXPECT_EQ(ScriptPlayer::HoldFrames(0.0, kStep), 1);
    EXPECT_EQ(ScriptPlayer::HoldFrames(0.25, kStep), 15);
}

// A bad script is found whole before the run starts: exit status 3, no report.
TEST_F(RunnerTest, BadScriptsStopBeforeTheRun) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    // The cases go from the file as a whole to the time, the kind of action, and then the fields
    // of each kind. Each expected text names the part at fault, so the author of a script can find
    // it. 4294967296 is 2^32, just too large for 32 bits.
    const Case cases[] = {
        {R"([{"t": 0, "press": "Fire"})", "invalid JSON"},
        {R"({"t": 0, "press": "Fire"})", "JSON array"},
        {R"([42])", "action 0"},
        {R"([{"press": "Fire"}])", "\"t\""},
        {R"([{"t": -1, "press": "Fire"}])", "\"t\""},
        {R"([{"t": "soon", "press": "Fire"}])", "\"t\""},
        {R"([{"t": 0}])", "exactly one"},
        {R"([{"t": 0, "press": "Fire", "click": "Canvas/Play"}])", "exactly one"},
        {R"([{"t": 0, "jump": "Fire"}])", "exactly one"},
        {R"([{"t": 0, "press": "Fire", "fro": 1}])", "\"fro\""},
        {R"([{"t": 0, "press": 3}])", "\"press\""},
        {R"([{"t": 0, "press": "Fire", "for": -1}])", "\"for\""},
        {R"([{"t": 0, "axis": "Horizontal"}])", "\"value\""},
        {R"([{"t": 0, "call": "RunnerProbe"}])", "Type.operation"},
        {R"([{"t": 0, "call": "NoSuchType.Add"}])", "NoSuchType"},
        {R"([{"t": 0, "call": "RunnerProbe.Jump"}])", "Jump"},
        {R"([{"t": 0, "call": "RunnerProbe.Add", "args": [1, 2]}])", "takes 1"},
        {R"([{"t": 0, "call": "RunnerProbe.Add", "arg": 1, "args": [1]}])", "not both"},
        {R"([{"t": 0, "call": "RunnerProbe.Add", "args": 1}])", "\"args\""},
        {R"([{"t": 0, "call": "RunnerProbe.Add", "arg": 4294967296}])", "32-bit"},
        {R"([{"t": 0, "call": "RunnerProbe.Place", "arg": [1, 2]}])", "argument 1"},
        {R"([{"t": 0, "call": "RunnerProbe.See", "arg": {"path": "Probe"}}])", "argument 1"},
        {R"([{"t": 0, "host": {"object": "AndroidObj"}}])", "\"host\""},
        {R"([{"t": 0, "host": {"object": "AndroidObj", "method": "M", "args": "1"}}])", "\"args\""},
        {R"([{"t": 0, "host": {"object": "AndroidObj", "method": "M", "arg": 1}}])", "\"arg\""},
        {R"([{"t": 0, "set": {"key": "Gold"}}])", "\"set\""},
        {R"([{"t": 0, "set": {"key": "Gold", "int": 1, "text": "x"}}])", "\"set\""},
        {R"([{"t": 0, "set": {"key": "Gold", "int": 1.5}}])", "\"int\""},
        {R"([{"t": 0, "click": ["Canvas/Play"]}])", "\"click\""},
    };
    for (const Case& c : cases) {
        const Json report = Report(LabScript(c.script));
        EXPECT_EQ(last_.status, kContentError) << c.script;
        EXPECT_NE(last_.message.find(c.mentions), std::string::npos) << c.script << " -> " << last_.message;
        // An empty report shows that the run never began; a script that fails midway leaves one.
        EXPECT_TRUE(last_.report.empty()) << c.script;
    }
}

// An action that names what the scene does not have stops the run there: exit status 3, with
// the report of the run so far.
TEST_F(RunnerTest, ActionsThatMissTheirTargetStopTheRun) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    // These scripts are well formed, so they pass the check made up front. Each fails only when
    // its action is carried out at 0.5 s.
    const Case cases[] = {
        {R"([{"t": 0.5, "click": "Canvas/Missing"}])", "no object at \"Canvas/Missing\""},
        {R"([{"t": 0.5, "click": "Canvas/Title"}])", "has no Button"},
        {R"([{"t": 0.5, "call": "RunnerProbe.See", "arg": {"object": "Nobody"}}])", "no object at \"Nobody\""},
        {R"([{"t": 0.5, "call": "RunnerProbe.Add", "arg": "three"}])", "cannot pass"},
    };
    for (const Case& c : cases) {
        const Json report = Report(LabScript(c.script));
        EXPECT_EQ(last_.status, kContentError) << c.script;
        EXPECT_NE(last_.message.find(c.mentions), std::string::npos) << c.script << " -> " << last_.message;
        ASSERT_FALSE(last_.report.empty()) << c.script;
        // The action is due at 0.5 s x 60 = frame 30, so exactly 30 frames are complete when the
        // run stops.
        EXPECT_EQ(report["frames"], 30) << c.script;
        EXPECT_EQ(report["status"], kContentError);
        EXPECT_EQ(report["error"], last_.message);
    }
}

// RunnerProbe is a known type with an Add operation, so the script is accepted. The failure comes
// at 0.25 s, after 15 frames, when the scene turns out to hold no such component.
TEST_F(RunnerTest, NoComponentForACallStopsTheRun) {
    Write("scenes/Other.json", R"({"objects": [{"name": "Elsewhere"}]})");
    RunOptions options = LabScript(R"([{"t": 0.25, "call": "RunnerProbe.Add", "arg": 1}])");
    options.scene = "Other";
    const Json report = Report(options);
    EXPECT_EQ(last_.status, kContentError);
    EXPECT_NE(last_.message.find("no enabled RunnerProbe"), std::string::npos) << last_.message;
    EXPECT_EQ(report["frames"], 15);
}

}  // namespace
}  // namespace app::test
