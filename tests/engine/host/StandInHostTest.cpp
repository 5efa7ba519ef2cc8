// The stand-in host: answers rewarded videos as scripted (next frame, never, after a delay of
// unscaled time), wired the way the game wires its video request.
#include <optional>

#include "HostFixture.h"

namespace engine::test {
namespace {

/// Asks for a rewarded video of a type from its frame update on one frame.
class VideoButton : public Behaviour {
public:
    std::uint64_t askOnFrame = 0;
    std::string type = "1";
    void Update() override {
        if (Frame() == askOnFrame) HostBridge::Current()->Call("GameVideo1", {type});
    }
};

class StandInTest : public HostTest {
protected:
    StandInTest() {
        host.AddVideoRule("GameVideo1", "AndroidObj", "AdSuccessCallBack");
        world.CreateObject("AndroidObj").AddComponent<HostReceiver>();
    }
    /// A video request made from game code on this frame.
    void AskOn(std::uint64_t frame, std::string type = "1") {
        VideoButton& button = world.CreateObject("VideoButton").AddComponent<VideoButton>();
        button.askOnFrame = frame;
        button.type = std::move(type);
    }

    StandInHost& host = bridge.UseBackend<StandInHost>();
};

TEST_F(HostTest, StandInPoliciesDecideTheFrameOfTheAnswer) {
    struct Case {
        const char* label;
        VideoPolicy policy;
        float timeScale;
        std::optional<int> answerFrame;  // none: no answer within the run
    };
    // The request is made on frame 3, at 3/60 s of unscaled time.
    const Case cases[] = {
        {"succeed: the next frame", VideoPolicy::Succeed(), 1.0f, 4},
        {"no delay is the next frame too", VideoPolicy::After(0.0), 1.0f, 4},
        {"after half a second", VideoPolicy::After(0.5), 1.0f, 33},
        {"the delay runs while paused", VideoPolicy::After(0.5), 0.0f, 33},
        {"after one second", VideoPolicy::After(1.0), 0.25f, 63},
        {"never", VideoPolicy::Never(), 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        HostBridge& b = w.AddSubsystem<HostBridge>();
        StandInHost& h = b.UseBackend<StandInHost>();
        h.AddVideoRule("GameVideo1", "AndroidObj", "AdSuccessCallBack");
        h.SetPolicy(c.policy);
        w.CreateObject("AndroidObj").AddComponent<HostReceiver>();
        w.CreateObject("VideoButton").AddComponent<VideoButton>().askOnFrame = 3;
        w.time().timeScale = c.timeScale;
        Journal().clear();
        for (int i = 0; i < 120; ++i) w.RunFrame(kStep);

        if (c.answerFrame) {
            EXPECT_EQ(Journal(), std::vector<std::string>{
                                     fmt::format("AndroidObj.AdSuccessCallBack(1) frame {}", *c.answerFrame)});
        } else {
            EXPECT_TRUE(Journal().empty());
            EXPECT_EQ(h.waitingAnswers(), 1u);
        }
        EXPECT_EQ(b.calls().size(), 1u);
    }
    EXPECT_EQ(Log::ProblemCount(), 0u) << "the stand-in writes no lines of its own";
}

TEST_F(StandInTest, HeldAnswersArriveTheFrameAfterTheyAreReleased) {
    host.SetPolicy(VideoPolicy::Never());
    AskOn(2, "0");
    Frames(60);
    EXPECT_TRUE(Journal().empty());
    host.AnswerHeld();
    EXPECT_TRUE(Journal().empty()) << "released answers still come between frames";
    Frames(2);
    EXPECT_EQ(Journal(), std::vector<std::string>{"AndroidObj.AdSuccessCallBack(0) frame 61"});
    EXPECT_EQ(host.waitingAnswers(), 0u);
}

TEST_F(StandInTest, EachRequestKeepsThePolicyItWasMadeUnder) {
    host.SetPolicy(VideoPolicy::After(1.0));
    AskOn(1, "0");
    Frames(1);
    host.SetPolicy(VideoPolicy::Succeed());
    AskOn(5, "1");
    Frames(70);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"AndroidObj.AdSuccessCallBack(1) frame 6",
                                                   "AndroidObj.AdSuccessCallBack(0) frame 61"}));
}

TEST_F(StandInTest, OnlyRuledCallsAreAnswered) {
    // A general rule: unlocking one level answers with a parameterless receiver's message.
    host.AddAnswer([](const HostCall& call) -> std::optional<HostMessage> {
        if (call.method != "UnlockOne") return std::nullopt;
        return HostMessage{"AndroidObj", "UnlockBack", "ok"};
    });
    bridge.Call("ShowPause");
    bridge.Call("GameVideo1");  // no type given: the answer carries ""
    bridge.Call("UnlockOne");
    Frames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"AndroidObj.AdSuccessCallBack() frame 1",
                                                   "AndroidObj.UnlockBack frame 1"}));
    EXPECT_EQ(bridge.calls().size(), 3u);
}

}  // namespace
}  // namespace engine::test
