// The frame runs in one fixed order; this pins it.
#include "CoreFixture.h"

namespace engine::test {
namespace {

// One module and two behaviours each write a journal line from their callbacks, and the test
// compares the whole journal with an expected list, so a phase that is missing, repeated or moved
// fails it. The module covers the subsystem hooks, the behaviours the component callbacks and a
// routine. The journal is cleared before each frame so that a list holds that frame alone.
class RecordingModule : public Subsystem {
public:
    std::string_view name() const override { return "recorder"; }
    void DeliverHostMessages(World&) override { Note("host"); }
    void UpdateInput(World&) override { Note("input"); }
    void PhysicsStep(World& w, float step) override {
        // The comparison prints as 1 or 0, so "simulate dt=1" in the journal means deltaTime
        // equalled the physics step during the simulation.
        Note("simulate dt=" + std::to_string(w.time().deltaTime == step));
    }
    void LateFrame(World&) override { Note("late-frame"); }
    void Render(World&) override { Note("render"); }
    void SceneLoaded(World& w) override { Note("scene-loaded " + w.scenes().activeSceneName()); }
};

class Recorder : public Behaviour {
public:
    void Start() override {
        Note("start");
        // Tick runs up to its first wait and notes nothing there, so the load journal ends with
        // "start" and "routine" first shows up in the next frame, after "update".
        StartRoutine("tick", Tick());
    }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnGUI() override { Note("gui"); }
    void OnDestroy() override { Note("destroyed"); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
};

class Newcomer : public Behaviour {
public:
    void Awake() override { Note("awake newcomer"); }
};

TEST_F(CoreTest, FramePhasesRunInTheDocumentedOrder) {
    world.AddSubsystem<RecordingModule>();
    world.scenes().Register({"First", {}, [](World& w) { w.CreateObject("r").AddComponent<Recorder>(); }});
    world.scenes().Register({"Second", {}, [](World& w) { w.CreateObject("n").AddComponent<Newcomer>(); }});
    ASSERT_TRUE(world.LoadSceneNow("First"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"scene-loaded First", "start"}));

    // 1/50 s frames with the default 0.02 s physics step: one step per frame.
    Journal().clear();
    world.RunFrame(0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"host", "input", "fixed", "simulate dt=1", "update",
                                                   "routine", "late", "late-frame", "gui", "render"}));

    // Destruction and a scene load come last, in that order.
    Journal().clear();
    world.Destroy(*world.Find("r"));
    // Both requests wait for the frame's end: the recorder still goes through every phase, and
    // "destroyed" and the second scene's lines follow "render".
    world.scenes().LoadScene("Second");
    world.RunFrame(0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"host", "input", "fixed", "simulate dt=1", "update",
                                                   "routine", "late", "late-frame", "gui", "render",
                                                   "destroyed", "awake newcomer",
                                                   "scene-loaded Second"}));
}

}  // namespace
}  // namespace engine::test
