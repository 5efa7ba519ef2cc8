// Trigger reports: exact timing, who receives them, leaving by disable or destroy, filters.
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// A kinematic ball of radius 0.5 moved by its transform.
Rigidbody& Walker(GameObject& go) {
    go.AddComponent<SphereCollider>().radius = 0.5f;
    Rigidbody& body = go.AddComponent<Rigidbody>();
    body.isKinematic = true;
    return body;
}

class TriggerTest : public PhysicsTest {
protected:
    // A static trigger box spanning -1..1 and a kinematic walker far from it, both listening.
    TriggerTest() {
        zone = &Box("zone", Vec3(0.0f), Vec3(2.0f), 0, true);
        Listen(zone->gameObject());
        walker = &Object("walker", Vec3(5.0f, 0.0f, 0.0f));
        Walker(*walker);
        Listen(*walker);
        physics.SyncTransforms();
    }
    // Moves the walker, then runs one frame; returns that frame's reports.
    Lines StepAt(float x) {
        walker->transform().SetPosition(Vec3(x, 0.0f, 0.0f));
        const std::uint64_t frame = NextFrame();
        Step();
        return LogOf(frame);
    }

    BoxCollider* zone = nullptr;
    GameObject* walker = nullptr;
};

TEST_F(TriggerTest, EnterOnFirstOverlappingStepExitOnFirstStepWithout) {
    EXPECT_EQ(StepAt(5.0f), Lines{});
    // The walker spans 0.9..1.9: it overlaps the zone, which ends at 1.
    EXPECT_EQ(StepAt(1.4f), (Lines{"zone trigger-enter walker", "walker trigger-enter zone"}));
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-stay walker", "walker trigger-stay zone"}));
    // 1.1..2.1: just clear of it.
    EXPECT_EQ(StepAt(1.6f), (Lines{"zone trigger-exit walker", "walker trigger-exit zone"}));
    EXPECT_EQ(StepAt(1.6f), Lines{});
}

TEST_F(TriggerTest, OverlapIsExactNotBounds) {
    // A ball of radius 1 off the zone's corner: the bounds overlap, the shapes do not.
    walker->GetComponent<SphereCollider>()->radius = 1.0f;
    walker->transform().SetPosition(Vec3(1.8f, 1.8f, 0.0f));
    Step();
    EXPECT_TRUE(log.empty());
    walker->transform().SetPosition(Vec3(1.5f, 1.5f, 0.0f));
    Step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerTest, LeavingByDisableDeactivateOrDestroyReportsExitAtOnce) {
    StepAt(0.0f);
    log.clear();
    // Disabling the collider: both sides hear the exit inside the call.
    walker->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(log, (Lines{fmt::format("{} zone trigger-exit walker", world.time().frameCount),
                          fmt::format("{} walker trigger-exit zone", world.time().frameCount)}));
    log.clear();
    EXPECT_EQ(StepAt(0.0f), Lines{});
    walker->GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-enter walker", "walker trigger-enter zone"}));
    // Deactivating the zone's object.
    log.clear();
    zone->gameObject().SetActive(false);
    EXPECT_EQ(log.size(), 2u);
    zone->gameObject().SetActive(true);
    // Reports go in the order the colliders were (last) enabled: the walker's is older now.
    EXPECT_EQ(StepAt(0.0f), (Lines{"walker trigger-enter zone", "zone trigger-enter walker"}));
    // Destroying the walker: the exit comes at the end of that frame, while it still exists.
    class Destroyer : public Behaviour {
    public:
        void Update() override {
            if (target) world().Destroy(*target);
            target = nullptr;
        }
        GameObject* target = nullptr;
    };
    zone->gameObject().AddComponent<Destroyer>().target = walker;
    const std::uint64_t frame = NextFrame();
    Step();
    EXPECT_EQ(LogOf(frame), (Lines{"walker trigger-stay zone", "zone trigger-stay walker",
                                   "walker trigger-exit zone", "zone trigger-exit walker"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
}

// A component that switches a collider off while it hears a report: the pairs of that collider
// end inside the call (their exits at once), the reports still due for them this step are not
// sent, and the other reports go on.
TEST_F(TriggerTest, AColliderSwitchedOffFromAReportEndsItsPairsAtOnce) {
    class SwitchOff : public Behaviour {
    public:
        void OnTriggerStay(Collider& /*other*/) override { Fire(); }
        void OnCollisionStay(const Collision& /*collision*/) override { Fire(); }
        Ref<Collider> target;

    private:
        void Fire() {
            if (Collider* c = target.get()) c->SetEnabled(false);
        }
    };
    // Two walkers in the zone; two crates resting on a floor beside it.
    walker->transform().SetPosition(Vec3(0.5f, 0.0f, 0.0f));
    GameObject& other = Object("other", Vec3(-0.5f, 0.0f, 0.0f));
    Walker(other);
    Listen(other);
    BoxCollider& floor = Box("floor", Vec3(10.0f, -0.5f, 0.0f), Vec3(6.0f, 1.0f, 4.0f));
    Listen(floor.gameObject());
    GameObject* crates[2] = {};
    for (int i = 0; i < 2; ++i) {
        crates[i] = &Object(i == 0 ? "A" : "B", Vec3(9.0f + 2.0f * static_cast<float>(i), 0.5f, 0.0f));
        crates[i]->AddComponent<BoxCollider>();
        crates[i]->AddComponent<Rigidbody>();
        Listen(*crates[i]);
    }
    physics.SyncTransforms();
    Step(3);
    zone->gameObject().AddComponent<SwitchOff>().target = other.GetComponent<SphereCollider>();
    crates[0]->AddComponent<SwitchOff>().target = crates[1]->GetComponent<BoxCollider>();
    std::uint64_t frame = NextFrame();
    Step();
    EXPECT_EQ(LogOf(frame), (Lines{"zone trigger-stay walker", "zone trigger-exit other", "other trigger-exit zone",
                                   "walker trigger-stay zone", "floor collision-stay A", "A collision-stay floor",
                                   "floor collision-exit B", "B collision-exit floor"}));
    frame = NextFrame();
    Step();
    EXPECT_EQ(LogOf(frame), (Lines{"zone trigger-stay walker", "walker trigger-stay zone", "floor collision-stay A",
                                   "A collision-stay floor"}));
}

TEST_F(TriggerTest, ASleepingBodyStaysInside) {
    walker->SetActive(false);
    Box("floor", Vec3(0.0f, -1.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));
    Rigidbody& ball = Ball("ball", Vec3(0.0f, -0.5f, 0.0f), 0.5f, true);
    Listen(ball.gameObject());
    Step(200);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(log.front(), "1 zone trigger-enter ball");
    for (const std::string& line : log) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
    EXPECT_EQ(LogOf(200).front(), "zone trigger-stay ball");
}

TEST_F(TriggerTest, StaticAgainstStaticReportsNothingUntilABodyJoins) {
    BoxCollider& crate = Box("crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(0.5f));
    Listen(crate.gameObject());
    Step(2);
    EXPECT_TRUE(log.empty());
    crate.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    const std::uint64_t frame = NextFrame();
    Step();
    EXPECT_EQ(LogOf(frame), (Lines{"zone trigger-enter crate", "crate trigger-enter zone"}));
}

TEST_F(TriggerTest, ChildColliderReportsToItsObjectAndItsBodyObject) {
    GameObject& npc = Object("npc", Vec3(0.0f, 0.0f, 10.0f));
    npc.AddComponent<Rigidbody>().isKinematic = true;
    Listen(npc);
    GameObject& head = Object("head", Vec3(0.0f, 1.0f, 10.0f), 0, &npc.transform());
    head.AddComponent<SphereCollider>().radius = 0.3f;
    Listen(head);
    physics.SyncTransforms();
    npc.transform().SetPosition(Vec3(0.0f, 0.0f, 0.0f));
    const std::uint64_t frame = NextFrame();
    Step();
    EXPECT_EQ(LogOf(frame),
              (Lines{"zone trigger-enter head", "head trigger-enter zone", "npc trigger-enter zone"}));
}

TEST_F(TriggerTest, TriggerFlagSwitchedAtRunTime) {
    StepAt(0.0f);
    zone->isTrigger = false;
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-exit walker", "walker trigger-exit zone"}));
    zone->isTrigger = true;
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-enter walker", "walker trigger-enter zone"}));
}

TEST_F(TriggerTest, TwoTriggersMeetOnce) {
    walker->GetComponent<SphereCollider>()->isTrigger = true;
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-enter walker", "walker trigger-enter zone"}));
}

TEST_F(TriggerTest, IgnoredPairsAndLayersNeverTrigger) {
    Collider& ball = *walker->GetComponent<SphereCollider>();
    Physics::IgnoreCollision(*zone, ball);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ball, *zone));
    EXPECT_EQ(StepAt(0.0f), Lines{});
    Physics::IgnoreCollision(*zone, ball, false);
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-enter walker", "walker trigger-enter zone"}));
    walker->SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    EXPECT_EQ(StepAt(0.0f), (Lines{"zone trigger-exit walker", "walker trigger-exit zone"}));
}

}  // namespace
}  // namespace engine::test
