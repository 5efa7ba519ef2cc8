// Scenes and templates from files: building, references into copies, and every kind of bad
// content reported with its file, object, field and what was expected.
#include "ContentFixture.h"

namespace engine::io::test {
namespace {

// Writes small JSON scenes and templates to disk, loads them through the fixture and inspects the
// objects they build or the error they cause. Files must be written before Load(), which reads the
// scene table, and LoadSceneNow() then builds a scene by name. Spawner is the component the files
// name; its two references show which links are redirected into a template copy and which come
// from the scene. The bad cases share one parameterised test that starts from a loaded good scene,
// so it can check that a failed load changes nothing.
class Spawner : public Behaviour {
public:
    Ref<GameObject> muzzle;  // inside the template: points into each copy
    Ref<GameObject> level;   // outside: kept
    int hp = 10;
    static void Describe(TypeBuilder<Spawner>& t) {
        t.Name("Spawner").Field("muzzle", &Spawner::muzzle).Field("level", &Spawner::level).Field("hp", &Spawner::hp);
    }
};
// Makes the type known under its described name; without it "Spawner" in a file would be an
// unknown component type.
const Registration<Spawner> spawnerRegistration;

TEST_F(ContentTest, ScenesBuildTemplatesWithTheirInternalReferences) {
    // The root gives no name, so it takes the template's, "Zombie", and the muzzle path starts
    // with that name. The path still resolves in the copy renamed to "Z1".
    Write("templates/Zombie.json", R"({"root": {"tag": "Enemy", "layer": 13,
        "components": [{"type": "Spawner", "fields": {"muzzle": "Zombie/Head/Muzzle", "hp": 50}}],
        "children": [{"name": "Head", "children": [{"name": "Muzzle", "active": false}]}]}})");
    // In "set", the part before the colon is the path within the copy, empty for its root. Z1
    // overrides hp from 50 to 75; the second copy sets nothing and keeps 50.
    Write("scenes/Level.json", R"({"objects": [
        {"name": "Level", "position": [1, 2, 3]},
        {"template": "Zombie", "name": "Z1", "position": [5, 0, 0],
         "set": {":Spawner": {"level": "Level", "hp": 75}}},
        {"template": "Zombie"}]})");
    Table({"Level"});
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    ASSERT_EQ(Log::ProblemCount(), 0u) << Log::Lines().front().text;

    GameObject* z1 = world.Find("Z1");
    GameObject* z2 = world.Find("Zombie");
    ASSERT_NE(z1, nullptr);
    ASSERT_NE(z2, nullptr);
    auto* s1 = z1->GetComponent<Spawner>();
    auto* s2 = z2->GetComponent<Spawner>();
    // Each copy must point at its own muzzle; a reference left on the template or shared by both
    // copies would fail one of these checks.
    EXPECT_EQ(s1->muzzle.get(), &z1->transform().Find("Head/Muzzle")->gameObject());
    EXPECT_EQ(s2->muzzle.get(), &z2->transform().Find("Head/Muzzle")->gameObject());
    EXPECT_EQ(s1->level.get(), world.Find("Level"));
    EXPECT_EQ(s1->hp, 75);
    EXPECT_EQ(s2->hp, 50);
    EXPECT_EQ(z1->tag(), "Enemy");
    EXPECT_EQ(z1->layer(), 13);
    EXPECT_EQ(z1->transform().position(), Vec3(5, 0, 0));
    EXPECT_FALSE(s1->muzzle->activeSelf());
}

TEST_F(ContentTest, ComponentsCanStartSwitchedOff) {
    Write("scenes/Off.json", R"({"objects": [{"name": "Panel", "components": [
        {"type": "Spawner", "enabled": false, "fields": {"hp": 3}}]}]})");
    Table({"Off"});
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Off"));
    auto* s = world.Find("Panel")->GetComponent<Spawner>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(s->hp, 3);
}

struct BadCase {
    // Also used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    const char* scene;      // the scene file's text
    const char* templ;      // templates/T.json, or null
    const char* expected;   // part of the error line
};

class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, IsAClearErrorAndTheSceneStays) {
    const BadCase c = GetParam();
    Write("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})");
    Write("scenes/Bad.json", c.scene);
    if (c.templ != nullptr) Write("templates/T.json", c.templ);
    // Written for every case but reached only by the cycle case, where the scene uses T, T uses U
    // and U uses T again.
    Write("templates/U.json", R"({"root": {"children": [{"template": "T"}]}})");
    Table({"Good", "Bad"});
    // This succeeds although a scene or template on disk is broken: their errors appear only when
    // the scene is asked for.
    Load();
    ASSERT_TRUE(world.LoadSceneNow("Good"));
    // Cleared so that the count below covers the bad load alone.
    Log::Clear();

    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_EQ(world.scenes().activeSceneName(), "Good");
    EXPECT_NE(world.Find("Keep"), nullptr) << "nothing was unloaded";
    // Every bad scene names an object "Half". In several it is valid and stands before the broken
    // entry, so building while reading would leave it behind.
    EXPECT_EQ(world.Find("Half"), nullptr) << "nothing was built";
    ASSERT_EQ(Log::ProblemCount(), 1u);
    const std::string& line = Log::Lines().back().text;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    EXPECT_NE(line.find(".json"), std::string::npos) << "names the file: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadCase{"InvalidJson", R"({"objects": [ {"name": "Half"}, )", nullptr, "invalid JSON"},
        BadCase{"UnknownType", R"({"objects": [{"name": "Half", "components": [{"type": "Nope"}]}]})",
                nullptr, "object \"Half\": unknown component type \"Nope\""},
        BadCase{"UnknownField", R"({"objects": [{"name": "Half", "components": [{"type": "Spawner", "fields": {"hq": 1}}]}]})",
                nullptr, "object \"Half\", Spawner.hq: unknown field"},
        BadCase{"WrongValueType", R"({"objects": [{"name": "Half", "children": [{"name": "Arm", "components": [{"type": "Spawner", "fields": {"hp": "lots"}}]}]}]})",
                nullptr, "object \"Half/Arm\", Spawner.hp: expected a whole number, found the text \"lots\""},
        BadCase{"DanglingReference", R"({"objects": [{"name": "Half", "components": [{"type": "Spawner", "fields": {"level": "Nowhere/Thing"}}]}]})",
                nullptr, "Spawner.level: no object at \"Nowhere/Thing\""},
        BadCase{"MissingTemplate", R"({"objects": [{"name": "Half"}, {"template": "Ghost"}]})", nullptr,
                "no template \"Ghost\""},
        BadCase{"TemplateCycle", R"({"objects": [{"name": "Half"}, {"template": "T"}]})",
                R"({"root": {"children": [{"template": "U"}]}})", "template cycle: T -> U -> T"},
        BadCase{"BadTemplateField", R"({"objects": [{"name": "Half"}, {"template": "T"}]})",
                R"({"root": {"components": [{"type": "Spawner", "fields": {"hp": 1.5}}]}})",
                "T.json: object \"T\", Spawner.hp: expected a whole number"},
        BadCase{"UnknownKey", R"({"objects": [{"name": "Half", "colour": 3}]})", nullptr,
                "unknown key \"colour\""}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.label); });

TEST_F(ContentTest, BadSceneTableIsAnError) {
    Write("scenes.json", R"({"scenes": [{"name": "Menu"}]})");
    // Uses its own Content because the fixture's Load() expects success. The table entry has a
    // name but no "file".
    Content content(root_);
    auto error = content.Load();
    ASSERT_TRUE(error);
    EXPECT_NE(error->Describe().find("scenes.json"), std::string::npos);
}

}  // namespace
}  // namespace engine::io::test
