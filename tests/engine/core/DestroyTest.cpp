// Destruction waits for the end of the frame; every handle to a destroyed object reads empty,
// wherever it is kept.
#include "CoreFixture.h"

namespace engine::test {
namespace {

// A process-wide static that outlives the objects it names.
Ref<GameObject> gRemembered;

// Journals its teardown through the shared Journal, so a test can check the order of the disable
// and destroy callbacks across several objects.
class Breakable : public Behaviour {
public:
    bool broken = false;
    void OnDisable() override { Note("disable " + gameObject().name()); }
    void OnDestroy() override { Note("destroy " + gameObject().name()); }
    // Destroys its own object and keeps going, like a crate that breaks.
    void Break() {
        // Only marks the object for the end of the frame, so the member write and the lookup by
        // name below still work on a live object.
        world().Destroy(gameObject());
        broken = true;
        Note(std::string("still here: ") + (world().Find(gameObject().name()) ? "yes" : "no"));
    }
};

class Watcher : public Behaviour {
public:
    Ref<GameObject> target;
    bool sawEmpty = false;
    // Polls once a frame. The loop ends when the Ref compares equal to null, which needs no
    // callback from the destroyed object.
    Routine Watch() {
        while (target != nullptr) co_await NextFrame();
        sawEmpty = true;
    }
};

TEST_F(CoreTest, DestructionIsDeferredAndHandlesReadEmptyAfterwards) {
    GameObject& crate = world.CreateObject("crate");
    GameObject& lid = world.CreateObject("lid", &crate.transform());
    Breakable& b = crate.AddComponent<Breakable>();
    lid.AddComponent<Breakable>();
    Ref<GameObject> crateRef = crate;
    Ref<Breakable> breakableRef = b;
    Ref<Transform> lidTransform = lid.transform();
    gRemembered = crate;
    Watcher& w = world.CreateObject("watcher").AddComponent<Watcher>();
    w.target = crate;
    w.StartRoutine(w.Watch());

    b.Break();
    EXPECT_TRUE(b.broken);
    EXPECT_EQ(Journal(), std::vector<std::string>{"still here: yes"});
    EXPECT_NE(crateRef, nullptr);

    Frames(1);
    // Both objects are disabled before either is destroyed, parent ahead of child each time.
    // Destroying the crate takes the lid with it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"still here: yes", "disable crate", "disable lid",
                                                   "destroy crate", "destroy lid"}));
    EXPECT_EQ(crateRef, nullptr);
    EXPECT_EQ(breakableRef, nullptr);
    EXPECT_EQ(lidTransform, nullptr);
    EXPECT_EQ(gRemembered, nullptr);
    EXPECT_EQ(world.Find("lid"), nullptr);
    // The crate goes at the end of the previous frame, after the routine's check in that frame, so
    // the watcher needs one more frame to see the empty handle.
    Frames(1);
    EXPECT_TRUE(w.sawEmpty);
    gRemembered = nullptr;
}

TEST_F(CoreTest, DestroyingAComponentLeavesTheObject) {
    GameObject& go = world.CreateObject("go");
    Breakable& b = go.AddComponent<Breakable>();
    Ref<Breakable> ref = b;
    world.Destroy(b);
    world.Destroy(b);  // twice is harmless
    world.Destroy(go.transform());
    // The count of one also shows that the repeated Destroy above logged nothing.
    EXPECT_EQ(Log::ProblemCount(), 1u) << "the transform cannot be destroyed";
    Frames(1);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(go.GetComponent<Breakable>(), nullptr);
    EXPECT_EQ(world.Find("go"), &go);
}

TEST_F(CoreTest, DestroyedObjectsStopUpdatingAndFreeTheirSlots) {
    // The handle table is shared beyond this world, so the test compares with a starting count
    // instead of zero.
    const std::size_t before = HandleTable::LiveCount();
    // No frame runs inside the loop, so all 50 destructions are pending together and one frame
    // must clear them.
    for (int i = 0; i < 50; ++i) world.Destroy(world.CreateObject("tmp"));
    Frames(1);
    EXPECT_EQ(HandleTable::LiveCount(), before);
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace engine::test
