// The runner's inspection says which registered fields are scene data and which are runtime
// state: "fields" beside "state" for an inspected component, "components" beside "state" for an
// inspected object; and a scene that sets state stops the run before its first frame.
#include "tests/app/RunnerFixture.h"

#include "app/Report.h"
#include "engine/core/Core.h"

namespace app::test {
namespace {

// A component with one scene field and two state fields. The defaults matter to the tests: a
// Stride whose scene sets nothing must report walkSpeed 4, and the frame count in steps shows that
// state is read at the end of the run.
class Stride : public engine::Behaviour {
public:
    float walkSpeed = 4.0f;  // scene data
    bool grounded = true;    // runtime state
    int steps = 0;           // runtime state, counted every frame
    void Update() override { ++steps; }
    // Field and State decide which side of the report a member lands on, and a member registered
    // through State is refused when a scene sets it.
    static void Describe(engine::TypeBuilder<Stride>& t) {
        t.Name("Stride")
            .Field("walkSpeed", &Stride::walkSpeed)
            .State("grounded", &Stride::grounded)
            .State("steps", &Stride::steps);
    }
};
// A namespace-scope object, constructed before the tests run, so the scenes below can name
// "Stride" as a component type.
const engine::Registration<Stride> strideRegistration;

TEST_F(RunnerTest, InspectionListsSceneFieldsAndStateApart) {
    // One object carries two components of the same type: the first overrides walkSpeed with 6,
    // the second keeps the default 4, so the report has to tell them apart.
    Write("scenes/Lab.json", R"({"objects": [{"name": "Body", "components": [
        {"type": "Stride", "fields": {"walkSpeed": 6}}, {"type": "Stride"}]}]})");
    RunOptions options = Lab(0.5);
    options.inspectTypes = {"Stride"};
    options.inspectObjects = {"Body"};
    const Json report = Report(options);
    ASSERT_EQ(last_.status, kCompleted) << last_.message;

    // Inspecting by type gives the first Stride, the one with walkSpeed 6. Half a second at 60
    // frames a second makes 30 updates.
    const Json& component = report["inspect"]["Stride"];
    EXPECT_EQ(component["fields"], Json::parse(R"({"walkSpeed": 6.0})"));
    EXPECT_EQ(component["state"], Json::parse(R"({"grounded": true, "steps": 30})"));
    std::vector<std::string> keys;
    // The report is parsed a second time because the default Json type sorts its keys, while
    // OrderedJson keeps them as written, and here the order itself is checked.
    const OrderedJson ordered = OrderedJson::parse(last_.report)["inspect"]["Stride"];
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"component", "enabled", "active", "active_in_hierarchy",
                                              "position", "texts", "fields", "state"}));

    const Json& object = report["objects"]["Body"];
    EXPECT_EQ(object["components"]["Stride"], Json::parse(R"({"walkSpeed": 6.0})"));
    // The second component of a type gets the suffix "#2" in each of the object's maps; the first
    // keeps the plain name.
    EXPECT_EQ(object["components"]["Stride#2"], Json::parse(R"({"walkSpeed": 4.0})"));
    EXPECT_EQ(object["state"]["Stride"], Json::parse(R"({"grounded": true, "steps": 30})"));
    EXPECT_EQ(object["state"]["Stride#2"]["steps"], 30);
    // A component without state is still listed, with an empty object.
    EXPECT_EQ(object["state"]["Transform"], Json::object());
    EXPECT_EQ(object["enabled"], Json::parse(R"({"Transform": true, "Stride": true, "Stride#2": true})"));
}

TEST_F(RunnerTest, ASceneThatSetsStateIsAContentError) {
    // The steps value has the right type and a registered name; it is refused only because it was
    // registered as state.
    Write("scenes/Lab.json", R"({"objects": [{"name": "Body", "components": [
        {"type": "Stride", "fields": {"walkSpeed": 6, "steps": 100}}]}]})");
    const RunResult result = RunArgs({"--scene", "Lab"});
    EXPECT_EQ(result.status, kContentError);
    EXPECT_NE(result.message.find("Lab.json: object \"Body\", Stride.steps: runtime state, not scene data"),
              std::string::npos)
        << result.message;
}

}  // namespace
}  // namespace app::test
