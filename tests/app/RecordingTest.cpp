// Recordings: a run recorded and played back gives the same report byte for byte (in the
// laboratory and in the House), a window's recording (its own frame lengths, buttons and axes)
// plays back headless, and a damaged, foreign or newer file is one clear error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Recording.h"
#include "app/Runner.h"
#include "tests/app/RunnerFixture.h"

namespace app::test {
namespace {

// One item of each kind a script can hold. The replay test below counts six entries and reads them
// by index, so adding, removing or reordering items here changes its expectations. RunnerReceiver
// has no Ping operation, yet the run is still expected to complete.
constexpr const char* kLabScript = R"([
  {"t": 0.1, "press": "Fire", "for": 0.2},
  {"t": 0.2, "axis": "Mouse X", "value": 0.5, "for": 0.1},
  {"t": 0.3, "click": "Canvas/Play"},
  {"t": 0.4, "call": "RunnerProbe.Add", "arg": 7},
  {"t": 0.5, "host": {"object": "AndroidObj", "method": "Ping", "arg": "x"}},
  {"t": 0.6, "set": {"key": "Gold", "int": 12}}
])";

class RecordingTest : public RunnerTest {
protected:
    /// Records a run, plays the recording back, and gives both reports.
    std::pair<std::string, std::string> RecordAndReplay(RunOptions options) {
        // The options are a copy, so the caller's stay as they were. The recording lies under
        // root_ and goes away with the fixture's folder, and callers can read it there after this
        // returns.
        options.record = root_ / "run.recording";
        // The two runs are compared by the report text in their results, so no report file is
        // asked for.
        options.report.reset();
        const RunResult recorded = RunHeadless(options);
        EXPECT_EQ(recorded.status, kCompleted) << recorded.message;
        // Only the content folder and the inspected objects are handed over; scene, seed, length,
        // input and store have to come from the recording. The inspected objects shape the report,
        // so they must match. A test that sets inspectTypes needs that copied here too, or the
        // reports differ.
        RunOptions again;
        again.replay = root_ / "run.recording";
        again.contentRoot = options.contentRoot;
        again.inspectObjects = options.inspectObjects;
        const RunResult replayed = RunHeadless(again);
        EXPECT_EQ(replayed.status, kCompleted) << replayed.message;
        return {recorded.report, replayed.report};
    }
    /// The status and message of a replay of the file holding `text`.
    RunResult ReplayText(const std::string& text) {
        RunOptions options;
        options.replay = Write("bad.recording", text);
        options.contentRoot = root_;
        return RunHeadless(options);
    }
    /// A valid recording of the laboratory, as JSON, to damage.
    static Json LabRecording() {
        // Every key is present, so a test that replaces one key gets an error about that key and
        // not about a missing neighbour.
        return Json::parse(R"({"recording": "horror-shooter", "version": 1, "scene": "Lab", "seed": 3,
            "step": 0.02, "frames": 10, "map": null, "level": null, "host_videos": "succeed",
            "store": {"ints": {}, "texts": {}}, "frame_seconds": [], "input": []})");
    }
};

TEST_F(RecordingTest, AReplayReportsTheRecordedRunByteForByte) {
    RunOptions options = LabScript(kLabScript, 1.0);
    options.seed = 42;
    options.setInts = {{"Gold", 3}};
    options.inspectObjects = {"Probe"};
    const auto [recorded, replayed] = RecordAndReplay(options);
    // Two runs that failed without a report would compare as equal, so an empty one is ruled out
    // first.
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded, replayed);
    const Recording recording = ReadRecording(root_ / "run.recording");
    EXPECT_EQ(recording.seed, 42u);
    EXPECT_EQ(recording.frames, 60);
    // The script sets Gold to 12 at 0.6 s, so 3 shows that the recording keeps the store as it was
    // when the run began.
    EXPECT_EQ(recording.store.ints.at("Gold"), 3);
    // Six script items make six entries: a press or an axis with a "for" stays one entry and adds
    // none for its release. The check is an ASSERT because the lines below index into the list.
    ASSERT_EQ(recording.input.size(), 6u);
    EXPECT_EQ(recording.input[0].frame, 6) << "the press at 0.1 s ran after six frames";
    EXPECT_EQ(recording.input[2].action["click"], "Canvas/Play");
}

TEST_F(RecordingTest, AWalkThroughTheHouseReplaysExactly) {
    // No content folder is set, so House comes from the runner's default content; the fixture's
    // own scene table lists only Lab and Other. Just the script is written to the temporary
    // folder.
    RunOptions options;
    options.scene = "House";
    options.seconds = 4.0;
    options.seed = 9;
    options.inspectObjects = {"Player", "Furniture/DoorFrame/Door"};
    options.script = Write("walk.json", R"([
      {"t": 0.2, "axis": "Mouse X", "value": 4.06, "for": 0.25},
      {"t": 0.6, "press": "Forward", "for": 2.0},
      {"t": 2.0, "press": "Jump"},
      {"t": 3.0, "call": "opendoor.PickUpItem", "on": "Furniture/DoorFrame/Door"}])");
    const auto [recorded, replayed] = RecordAndReplay(options);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded, replayed);
}

TEST_F(RecordingTest, AWindowRecordingPlaysItsFrameLengthsButtonsAndAxesHeadless) {
    Json recording = LabRecording();
    recording["frames"] = 4;
    // There must be one length for each frame, so this list and "frames" change together. The sum
    // is 0.02 + 0.05 + 0.01 + 0.03 = 0.11 s, while four frames of 1/60 s would give about 0.067 s.
    recording["frame_seconds"] = {0.02, 0.05, 0.01, 0.03};
    // Buttons are stored as changes of state: Fire goes down in frame 1 and is let go in frame 3.
    // The items stand in frame order, which the reader insists on.
    recording["input"] = Json::parse(R"([{"frame": 0, "screen": [800, 600]},
        {"frame": 1, "button": "Fire", "held": true}, {"frame": 2, "axis": "Mouse X", "value": 0.25},
        {"frame": 3, "button": "Fire", "held": false}])");
    RunOptions options;
    options.replay = Write("window.recording", recording.dump());
    options.contentRoot = root_;
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    EXPECT_EQ(report["frames"], 4);
    EXPECT_DOUBLE_EQ(report["time"].get<double>(), 0.11) << "the frames last what they lasted in the window";
}

TEST_F(RecordingTest, ADamagedForeignOrNewerRecordingIsOneClearError) {
    struct Case {
        std::string text;
        std::string says;
    };
    // Each call starts from a fresh valid recording and replaces one key, so cases cannot affect
    // each other.
    auto with = [](const char* key, const Json& value) {
        Json r = LabRecording();
        r[key] = value;
        return r.dump();
    };
    // The first text breaks off inside a key and fails as JSON; the second parses but is not an
    // object. The last is well formed and fails only because the fixture's scene table has no
    // "Nowhere".
    const std::vector<Case> cases = {
        {"{\"recording\": \"horror-shooter\", \"vers", "not a recording (invalid JSON"},
        {"[1, 2, 3]", "not a recording of this game"},
        {R"({"recording": "another-game", "version": 1})", "not a recording of this game"},
        {with("version", 2), "a recording of format 2; this game reads format 1"},
        {with("frames", -1), "\"frames\" must be 0 or more"},
        {with("step", 0), "\"step\" must be above 0"},
        {with("seed", "seven"), "\"seed\" must be a whole number"},
        {with("frame_seconds", Json::array({0.1})), "\"frame_seconds\" has 1 lengths for 10 frames"},
        {with("input", Json::parse(R"([{"frame": 5, "button": "Fire", "held": true}, {"frame": 2, "axis": "X", "value": 1}])")),
         "items must come in the order of their frames"},
        {with("input", Json::parse(R"([{"frame": 11, "button": "Fire", "held": true}])")), "beyond the run's 10 frames"},
        {with("input", Json::parse(R"([{"frame": 1, "action": {"t": 0, "dance": 1}}])")), "exactly one of"},
        {with("input", Json::parse(R"([{"frame": 1, "button": "Fire"}])")), "\"held\" is missing"},
        {with("store", Json::parse(R"({"ints": {"Gold": "lots"}, "texts": {}})")), "a stored whole number"},
        {with("host_videos", "sometimes"), "\"host_videos\" is not succeed, never or after:S"},
        {with("scene", "Nowhere"), "Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RunResult result = ReplayText(c.text);
        EXPECT_NE(result.status, kCompleted);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << "one line";
    }
    RunOptions missing;
    missing.replay = root_ / "no-such.recording";
    EXPECT_EQ(RunHeadless(missing).status, kContentError);
}

TEST_F(RecordingTest, AReplayTakesNoSetUpOfItsOwn) {
    // Each list joins --replay with one option whose value the recording already holds: scene,
    // seed, input or store. The first list spells out its type because the compiler cannot deduce
    // the element type from nested braces alone.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--replay", "x", "--scene", "Lab"}, {"--replay", "x", "--seed", "3"},
          {"--replay", "x", "--script", "s.json"}, {"--replay", "x", "--set", "Gold=1"}}) {
        // Index 2 is the option under test, after "--replay" and "x", so a failure names it.
        EXPECT_EQ(RunArgs(args).status, kBadArguments) << args[2];
    }
    EXPECT_EQ(RunArgs({"--seconds", "1"}).status, kBadArguments) << "a run needs a scene or a recording";
}

}  // namespace
}  // namespace app::test
