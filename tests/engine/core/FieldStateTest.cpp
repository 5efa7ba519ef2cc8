// The registry's two kinds of fields (scene data and runtime state) and its marks on bodies that
// are not built yet: what a type records, what a subclass inherits, what a copy keeps.
#include <algorithm>
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace engine::test {
namespace {

class StateWalker : public Behaviour {
public:
    float speed = 4.0f;      // scene data
    bool grounded = false;   // state
    float jumpTimer = 0.0f;  // state
    Ref<GameObject> feet;    // state that points into the object's own tree
    void Jump() {}
    void Land() {}
    static void Describe(TypeBuilder<StateWalker>& t) {
        t.Name("StateWalker")
            .Unbuilt("Start")
            .Field("speed", &StateWalker::speed)
            .State("grounded", &StateWalker::grounded)
            .State("jumpTimer", &StateWalker::jumpTimer)
            .State("feet", &StateWalker::feet)
            .Op("Jump", &StateWalker::Jump)
            .Unbuilt()
            .Op("Land", &StateWalker::Land)
            .Unbuilt("Start");  // marked twice, listed once
    }
};
const Registration<StateWalker> walkerRegistration;

class StateRunner : public StateWalker {
public:
    int laps = 0;
    static void Describe(TypeBuilder<StateRunner>& t) {
        t.Name("StateRunner").Base<StateWalker>().State("laps", &StateRunner::laps).Unbuilt("Update");
    }
};
const Registration<StateRunner> runnerRegistration;

bool IsState(const TypeInfo& type, const char* field) {
    const FieldInfo* f = type.FindField(field);
    EXPECT_NE(f, nullptr) << field;
    return f != nullptr && f->state;
}

TEST(FieldState, EachFieldIsSceneDataOrStateAndSubclassesKeepTheMark) {
    const TypeInfo& walker = TypeOf<StateWalker>();
    EXPECT_FALSE(IsState(walker, "speed"));
    EXPECT_TRUE(IsState(walker, "grounded"));
    EXPECT_TRUE(IsState(walker, "jumpTimer"));
    const TypeInfo& runner = TypeOf<StateRunner>();
    EXPECT_FALSE(IsState(runner, "speed"));
    EXPECT_TRUE(IsState(runner, "grounded"));
    EXPECT_TRUE(IsState(runner, "laps"));
}

TEST_F(CoreTest, CopiesKeepStateAsTheyKeepFields) {
    GameObject& original = world.CreateObject("Player");
    GameObject& feet = world.CreateObject("Feet", &original.transform());
    auto& w = original.AddComponent<StateWalker>();
    w.speed = 6.0f;
    w.grounded = true;
    w.jumpTimer = 3.5f;
    w.feet = feet;

    GameObject& copy = world.Instantiate(original);
    const auto* c = copy.GetComponent<StateWalker>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->speed, 6.0f);
    EXPECT_TRUE(c->grounded);
    EXPECT_EQ(c->jumpTimer, 3.5f);
    // A state reference into the copied tree points at the copy's own object, as a field's does.
    ASSERT_NE(c->feet.get(), nullptr);
    EXPECT_EQ(c->feet.get(), &copy.transform().Find("Feet")->gameObject());
}

TEST(UnbuiltMarks, AreKeptPerDeclaringTypeAndListedSortedOnce) {
    EXPECT_EQ(TypeOf<StateWalker>().unbuilt, (std::vector<std::string>{"Start", "Jump"}));
    // Inherited operations keep their marks on the type that declares them only.
    EXPECT_EQ(TypeOf<StateRunner>().unbuilt, (std::vector<std::string>{"Update"}));

    const std::vector<std::string> all = TypeRegistry::Unbuilt();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    std::vector<std::string> mine;
    for (const std::string& name : all) {
        if (name.rfind("StateWalker.", 0) == 0 || name.rfind("StateRunner.", 0) == 0) mine.push_back(name);
    }
    EXPECT_EQ(mine, (std::vector<std::string>{"StateRunner.Update", "StateWalker.Jump",
                                              "StateWalker.Start"}));
}

}  // namespace
}  // namespace engine::test
