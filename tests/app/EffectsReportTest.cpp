// --report-effects: every frame's screen effects of the cameras, as the scene declares them and
// as game code and scripts write them, in the report after "objects".
#include "tests/app/RunnerFixture.h"

#include "app/Report.h"
#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace app::test {
namespace {

// Turns its camera's vignette up by a quarter each frame and switches the grain on in frame 2.
class EffectRamp : public engine::Behaviour {
public:
    void Update() override {
        // The pointer is used unchecked, so this component has to sit on an object that also has a
        // Camera.
        auto* camera = gameObject().GetComponent<engine::Camera>();
        const auto frame = static_cast<float>(engine::time().frameCount);
        // The value comes from the frame number and is not added up, so frames 1, 2 and 3 give
        // 0.25, 0.5 and 0.75. Writing this float leaves the colour declared in the scene as it
        // was.
        camera->Effect("Vignette").SetFloat("_Intensity", 0.25f * frame);
        // The scene declares no grain, so this call brings the effect into being. It is written
        // once and still has to be reported in frame 3.
        if (frame == 2.0f) camera->Effect("Grain").SetFloat("_Amount", 0.5f);
    }
    // This name is what the scene text below gives as the component's "type"; the two must stay
    // equal.
    static void Describe(engine::TypeBuilder<EffectRamp>& t) { t.Name("EffectsReportRamp"); }
};
// Constructed during static initialisation, so the type is known by the time a test loads its
// scene.
const engine::Registration<EffectRamp> rampRegistration;

// The drawn camera ramps its effects; a second camera shows its declared effect; a camera without
// effects, a switched-off camera and one on an inactive object are left out.
const char* kCameraScene = R"({"objects": [
  {"name": "Plain", "components": [{"type": "Camera"}]},
  {"name": "Player", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "fields": {"effects": [{"shader": "Vignette", "colors": {"_Color": [0.1, 0, 0, 1]}}]}},
      {"type": "EffectsReportRamp"}]}]},
  {"name": "Monitor", "components": [{"type": "Camera", "fields": {"effects": [
      {"shader": "Custom/VHSeffect", "enabled": false, "textures": {"_SecondaryTex": "vhs"}}]}}]},
  {"name": "Off", "components": [{"type": "Camera", "enabled": false,
      "fields": {"effects": [{"shader": "Blur"}]}}]},
  {"name": "Asleep", "active": false, "components": [{"type": "Camera", "fields": {"effects": [{"shader": "Blur"}]}}]}
]})";

TEST_F(RunnerTest, ReportEffectsGivesEveryFramesCameraEffectsWithTheirValues) {
    Write("scenes/Lab.json", kCameraScene);
    const std::filesystem::path report = root_ / "report.json";
    const RunResult result = RunArgs({"--scene", "Lab", "--frames", "3", "--report-effects", "--report", report.string()});
    ASSERT_EQ(result.status, kCompleted) << result.message;
    // The ordered type keeps the keys as written; plain Json sorts them, which would hide their
    // order in the report.
    const OrderedJson ordered = OrderedJson::parse(result.report);
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "scenes", "frames", "time", "log", "host_calls", "clicks", "sounds", "world_effects", "store",
                                              "time_scale", "physics_step", "inspect", "objects", "effects", "status",
                                              "error"}));

    const Json effects = Json::parse(result.report)["effects"];
    // An assertion, since the loop below indexes three entries.
    ASSERT_EQ(effects.size(), 3u) << "one entry per frame run";
    // A disabled effect is still listed, and its unused value groups appear as empty objects
    // rather than being left out.
    const Json monitor = Json::parse(R"({"camera": "Monitor:Camera", "main": false, "effects": [
        {"shader": "Custom/VHSeffect", "enabled": false, "floats": {}, "colors": {}, "textures": {"_SecondaryTex": "vhs"}}]})");
    // Compared exactly, so a colour channel held as a float must be written as 0.1 and not widened
    // to 0.10000000149.
    const Json vignetteColour = Json::parse("[0.1, 0.0, 0.0, 1.0]");
    // What the ramp should have produced by the end of each frame. Multiples of 0.25 are exact in
    // binary, so these can be compared without a tolerance.
    const struct {
        double intensity;
        bool grain;
    } frames[] = {{0.25, false}, {0.5, true}, {0.75, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Json& frame = effects[i];
        EXPECT_EQ(frame["frame"], i + 1);
        EXPECT_NEAR(frame["t"].get<double>(), static_cast<double>(i + 1) / 60.0, 1e-12) << "the run time at the end of the frame";
        ASSERT_EQ(frame["cameras"].size(), 2u);
        const Json& main = frame["cameras"][0];
        // A camera is named by its object's path, a colon and the component type.
        EXPECT_EQ(main["camera"], "Player/Main Camera:Camera");
        EXPECT_EQ(main["main"], true);
        // The grain is added behind the declared vignette, so index 1 exists only from the second
        // frame on.
        ASSERT_EQ(main["effects"].size(), frames[i].grain ? 2u : 1u);
        EXPECT_EQ(main["effects"][0]["shader"], "Vignette");
        // The whole map is compared, so an extra float would fail as well.
        EXPECT_EQ(main["effects"][0]["floats"], (Json{{"_Intensity", frames[i].intensity}}));
        EXPECT_EQ(main["effects"][0]["colors"]["_Color"], vignetteColour);
        if (frames[i].grain) {
            EXPECT_EQ(main["effects"][1]["floats"], (Json{{"_Amount", 0.5}}));
        }
        EXPECT_EQ(frame["cameras"][1], monitor);
    }
}

TEST_F(RunnerTest, ScriptsSwitchAndWriteEffectsThroughTheCamerasOperations) {
    Write("scenes/Lab.json", R"({"objects": [{"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    // At 60 frames a second, 0.05 s is three frames, starting at 0, 0.0167 and 0.0333 s. The call
    // at 0.01 s is therefore first due at the second frame, and the one at 0.03 s at the third.
    RunOptions options = LabScript(R"([
        {"t": 0.01, "call": "Camera.SetEffectFloat", "args": ["Blur", "_Radius", 3]},
        {"t": 0.03, "call": "Camera.SetEffectEnabled", "args": ["Blur", false]}])", 0.05);
    options.reportEffects = true;
    const Json report = Report(options);
    // Report also leaves the run's result in last_, so this check has to come after that call.
    ASSERT_EQ(last_.status, kCompleted) << last_.message;
    const Json& frames = report["effects"];
    ASSERT_EQ(frames.size(), 3u);
    // The calls run before the second and the third frame.
    EXPECT_EQ(frames[0]["cameras"], Json::array()) << "a camera without effects is left out";
    ASSERT_EQ(frames[1]["cameras"].size(), 1u);
    ASSERT_EQ(frames[2]["cameras"].size(), 1u);
    // Setting a float on an effect the camera lacks creates it, switched on; the script's integer
    // 3 is reported as 3.0.
    EXPECT_EQ(frames[1]["cameras"][0]["effects"][0],
              Json::parse(R"({"shader": "Blur", "enabled": true, "floats": {"_Radius": 3.0}, "colors": {}, "textures": {}})"));
    // Switching an effect off keeps it in the list, so the camera is still reported.
    EXPECT_EQ(frames[2]["cameras"][0]["effects"][0]["enabled"], false);
    // The effects also read back through --inspect, as the scene file writes them.
    options.inspectTypes = {"Camera"};
    // This runs the scene and its script a second time, now with the inspection added, so the blur
    // is created afresh before it is read back.
    EXPECT_EQ(Report(options)["inspect"]["Camera"]["fields"]["effects"][0]["shader"], "Blur");
}

}  // namespace
}  // namespace app::test
