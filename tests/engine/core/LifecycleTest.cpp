// Come alive, enable, start and the class execution order; activation callbacks run inside the
// call; copies come alive inside the copy call.
#include "CoreFixture.h"

namespace engine::test {
namespace {

class Tracked : public Behaviour {
public:
    std::string label = "?";
    void Awake() override { Note("awake " + label); }
    void OnEnable() override { Note("enable " + label); }
    void Start() override { Note("start " + label); }
    void Update() override { Note("update " + label); }
    void OnDisable() override { Note("disable " + label); }
    void OnDestroy() override { Note("destroy " + label); }
    static void Describe(TypeBuilder<Tracked>& t) { t.Name("Tracked").Field("label", &Tracked::label); }
};

// The level controller's kind of component: comes alive before everything else.
class First : public Behaviour {
public:
    static constexpr int kExecutionOrder = -100;
    void Awake() override { Note("awake first"); }
    void Start() override { Note("start first"); }
};

TEST_F(CoreTest, SceneComesAliveThenStartsInExecutionOrder) {
    world.scenes().Register({"Level", {}, [](World& w) {
        w.CreateObject("a").AddComponent<Tracked>().label = "a";
        GameObject& b = w.CreateObject("b");
        b.AddComponent<Tracked>().label = "b";
        b.AddComponent<First>();
        GameObject& hidden = w.CreateObject("hidden");
        hidden.AddComponent<Tracked>().label = "hidden";
        hidden.SetActive(false);
        w.CreateObject("off").AddComponent<Tracked>().SetEnabled(false);
    }});
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    // Every come-alive and enable happens before any start; the priority class goes first;
    // an inactive object does not come alive; a disabled component comes alive but is not enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake first", "awake a", "enable a", "awake b",
                                                   "enable b", "awake ?", "start first", "start a",
                                                   "start b"}));
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update a", "update b"}));
}

TEST_F(CoreTest, SwitchingAnObjectRunsItsCallbacksInsideTheCall) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    Tracked& t = child.AddComponent<Tracked>();
    t.label = "child";
    Journal().clear();

    parent.SetActive(false);
    EXPECT_EQ(Journal(), std::vector<std::string>{"disable child"});
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    // Off and on in one statement re-runs the switch-on logic.
    Journal().clear();
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enable child", "disable child", "enable child"}));

    // A component added to an active object comes alive and is enabled in the call; an object
    // first switched on later comes alive then, once.
    Journal().clear();
    GameObject& late = world.CreateObject("late");
    late.SetActive(false);
    late.AddComponent<Tracked>().label = "late";
    EXPECT_TRUE(Journal().empty());
    late.SetActive(true);
    late.SetActive(false);
    late.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake late", "enable late", "disable late", "enable late"}));

    // Start runs once, before the first update, even after being switched off and on.
    Journal().clear();
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start child", "start late", "update child", "update late",
                                                   "update child", "update late"}));
}

TEST_F(CoreTest, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject& go = world.CreateObject("go");
    Tracked& t = go.AddComponent<Tracked>();
    t.label = "t";
    t.SetEnabled(false);
    Frames(2);
    // Added to an active object, it came alive and was enabled before the label was set.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake ?", "enable ?", "disable t"}));
    Journal().clear();
    t.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enable t", "start t", "update t"}));
}

// A spawner's view of a copy: come-alive and enable have run when the copy call returns.
class Configurable : public Behaviour {
public:
    Ref<GameObject> partner;   // points into the template tree; remapped in copies
    Ref<Transform> outside;    // points outside it; kept as is
    int hp = 10;
    bool awakeSawPose = false;
    void Awake() override { awakeSawPose = transform().position() == Vec3(1, 2, 3); }
    void OnEnable() override { Note("enable copy hp=" + std::to_string(hp)); }
    void Start() override { Note("start copy"); }
    static void Describe(TypeBuilder<Configurable>& t) {
        t.Name("Configurable").Field("partner", &Configurable::partner).Field("outside", &Configurable::outside).Field("hp", &Configurable::hp);
    }
};

TEST_F(CoreTest, CopyComesAliveInsideTheCallWithReferencesRemapped) {
    GameObject& anchor = world.CreateObject("anchor");
    GameObject& prefab = world.CreateTemplate("Zombie");
    GameObject& head = world.CreateObject("Head", &prefab.transform());
    Configurable& c = prefab.AddComponent<Configurable>();
    c.partner = &head;
    c.outside = &anchor.transform();
    c.hp = 42;
    EXPECT_TRUE(Journal().empty()) << "templates never come alive";
    EXPECT_EQ(world.Find("Zombie"), nullptr) << "templates are never found";

    GameObject& copy = world.Instantiate(prefab, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    EXPECT_EQ(Journal(), std::vector<std::string>{"enable copy hp=42"});
    auto* copied = copy.GetComponent<Configurable>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->awakeSawPose);
    EXPECT_EQ(copy.name(), "Zombie");
    EXPECT_EQ(copied->partner.get(), &copy.transform().Find("Head")->gameObject());
    EXPECT_EQ(copied->outside.get(), &anchor.transform());
    EXPECT_EQ(world.Find("Zombie"), &copy);

    // The spawner configures the copy after the call; the copy starts before its first frame.
    copied->hp = 7;
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"start copy"});
}

}  // namespace
}  // namespace engine::test
