// Scene and template files set scene data only: a file that sets a runtime-state field is refused
// with a line naming the file, the object path and Type.field, and the scene change does not
// happen; scene data beside it loads as before.
#include "ContentFixture.h"

namespace engine::io::test {
namespace {

// Checks that the loader tells apart fields registered through Field and fields registered through
// State on the same behaviour. Legs registers both kinds. One test sets only walkSpeed, in a
// template and again in an instance override, and expects the load to succeed; the parameterised
// test runs the StateCase rows, which put a State field in a scene component, a child, a template
// or an override. Those runs first make another scene active, so a refused load can be seen to
// leave the world untouched.
class Legs : public Behaviour {
public:
    float walkSpeed = 4.0f;  // scene data
    bool grounded = false;   // runtime state
    float jumpTimer = 0.0f;  // runtime state
    static void Describe(TypeBuilder<Legs>& t) {
        t.Name("Legs")
            .Field("walkSpeed", &Legs::walkSpeed)
            .State("grounded", &Legs::grounded)
            .State("jumpTimer", &Legs::jumpTimer);
    }
};
const Registration<Legs> legsRegistration;

TEST_F(ContentTest, SceneDataBesideStateLoads) {
    Write("templates/Body.json", R"({"root": {"components": [{"type": "Legs", "fields": {"walkSpeed": 5}}]}})");
    // The code default is 4, the template says 5 and this override says 6, so reading 6 back shows
    // that the override is applied last. Nothing stands before the colon because Legs sits on the
    // template's root; a child is written as "Hips:Legs".
    Write("scenes/Walk.json", R"({"objects": [{"template": "Body", "set": {":Legs": {"walkSpeed": 6}}}]})");
    Table({"Walk"});
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Walk"));
    ASSERT_EQ(Log::ProblemCount(), 0u);
    EXPECT_EQ(world.Find("Body")->GetComponent<Legs>()->walkSpeed, 6.0f);
}

struct StateCase {
    // Becomes the test name's suffix, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* label;
    const char* scene;     // scenes/Bad.json
    const char* templ;     // templates/Body.json, or null
    // The file that sets the field, which need not be the scene being loaded: Body.json when the
    // template itself does it, Bad.json when an override does.
    const char* file;      // the file the line names
    // Children are joined with a slash, and an instance's own name replaces the template's:
    // "P1/Hips", not "Body/Hips".
    const char* location;  // the object path and Type.field it names
};

class StateInFileTest : public ContentTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateInFileTest, IsRefusedAndTheSceneStays) {
    const StateCase c = GetParam();
    Write("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})");
    Write("scenes/Bad.json", c.scene);
    if (c.templ != nullptr) Write("templates/Body.json", c.templ);
    Table({"Good", "Bad"});
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Good"));
    // Drops whatever the first load logged, so the count below covers the refused load alone.
    Log::Clear();

    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_EQ(world.scenes().activeSceneName(), "Good");
    EXPECT_NE(world.Find("Keep"), nullptr) << "nothing was unloaded";
    // In the two template rows Half is a valid object listed before the faulty one, so this also
    // rules out a half-built scene.
    EXPECT_EQ(world.Find("Half"), nullptr) << "nothing was built";
    ASSERT_EQ(Log::ProblemCount(), 1u);
    const std::string& line = Log::Lines().back().text;
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(line.find(c.location), std::string::npos) << line;
    EXPECT_NE(line.find("runtime state, not scene data"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateInFileTest,
    ::testing::Values(
        StateCase{"InASceneComponent",
                  R"({"objects": [{"name": "Half", "components": [{"type": "Legs", "fields": {"walkSpeed": 5, "grounded": true}}]}]})",
                  nullptr, "Bad.json", "object \"Half\", Legs.grounded"},
        StateCase{"InAChild",
                  R"({"objects": [{"name": "Half", "children": [{"name": "Foot", "components": [{"type": "Legs", "fields": {"jumpTimer": 2}}]}]}]})",
                  nullptr, "Bad.json", "object \"Half/Foot\", Legs.jumpTimer"},
        StateCase{"InATemplate", R"({"objects": [{"name": "Half"}, {"template": "Body"}]})",
                  R"({"root": {"children": [{"name": "Hips", "components": [{"type": "Legs", "fields": {"grounded": false}}]}]}})",
                  "Body.json", "object \"Body/Hips\", Legs.grounded"},
        StateCase{"InAnInstanceOverride",
                  R"({"objects": [{"name": "Half"}, {"template": "Body", "name": "P1", "set": {"Hips:Legs": {"jumpTimer": 1}}}]})",
                  R"({"root": {"children": [{"name": "Hips", "components": [{"type": "Legs"}]}]}})",
                  "Bad.json", "object \"P1/Hips\", Legs.jumpTimer"}),
    [](const ::testing::TestParamInfo<StateCase>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace engine::io::test
