// The host bridge: calls recorded with their time; host messages delivered between frames to
// the active object of the name; missing objects and throwing receivers fail only their message.
#include <thread>

#include "HostFixture.h"

namespace engine::test {
namespace {

/// Calls the host from its frame update on chosen frames, as the pause button and the video
/// panel do: take the bridge, call, let go.
class Caller : public Behaviour {
public:
    void Update() override {
        if (Frame() == 2) HostBridge::Current()->Call("ShowPause");
        if (Frame() == 5) HostBridge::Current()->Call("GameVideo1", {"1"});
    }
};

TEST_F(HostTest, CallsAreRecordedInOrderWithUnscaledTime) {
    EXPECT_EQ(HostBridge::Current(), &bridge);
    world.time().timeScale = 0.5f;
    world.CreateObject("pause").AddComponent<Caller>();
    Frames(6);
    bridge.Call("UnlockOne");  // between frames: the time of the last frame

    const std::vector<HostCall>& calls = bridge.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "ShowPause");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_NEAR(calls[0].time, 2.0 / 60.0, 1e-6);
    EXPECT_EQ(calls[1].method, "GameVideo1");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"1"});
    EXPECT_NEAR(calls[1].time, 5.0 / 60.0, 1e-6);
    EXPECT_EQ(calls[2].method, "UnlockOne");
    EXPECT_NEAR(calls[2].time, 6.0 / 60.0, 1e-6);
    EXPECT_EQ(Log::ProblemCount(), 0u) << "a call without a host app is no error";

    {
        World other;  // a world without a bridge is current now
        EXPECT_EQ(HostBridge::Current(), nullptr);
    }
    EXPECT_EQ(HostBridge::Current(), &bridge);
}

TEST_F(HostTest, MessagesArriveBetweenFramesAtTheActiveObjectInOrder) {
    // Two objects of the name: the first is switched off, so the second one gets the messages.
    GameObject& hidden = world.CreateObject("AndroidObj");
    hidden.AddComponent<HostReceiver>();
    hidden.SetActive(false);
    world.CreateObject("AndroidObj").AddComponent<HostReceiver>();
    world.CreateObject("ticker").AddComponent<FrameNoter>();
    GameObject& shop = world.CreateObject("Shop");
    shop.AddComponent<HostReceiver>();
    shop.AddComponent<HostReceiver>();  // every receiver on the object gets it
    Frames(1);
    Journal().clear();

    bridge.Post("AndroidObj", "AdSuccessCallBack", "1");
    bridge.Post("Shop", "UnlockBack", "ignored text");
    bridge.Post("AndroidObj", "AdSuccessCallBack", "0");
    EXPECT_TRUE(Journal().empty()) << "nothing is delivered inside Post";
    EXPECT_EQ(bridge.pendingMessages(), 3u);

    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "AndroidObj.AdSuccessCallBack(1) frame 2",
                             "Shop.UnlockBack frame 2",
                             "Shop.UnlockBack frame 2",
                             "AndroidObj.AdSuccessCallBack(0) frame 2",
                             "Update frame 2",
                             "Update frame 3",
                         }));
    EXPECT_EQ(bridge.pendingMessages(), 0u);
    EXPECT_EQ(Log::ProblemCount(), 0u);
}

TEST_F(HostTest, MessageForMissingObjectIsLoggedAndDropped) {
    GameObject& hidden = world.CreateObject("AndroidObj");
    hidden.AddComponent<HostReceiver>();
    hidden.SetActive(false);
    bridge.Post("AndroidObj", "AdSuccessCallBack", "1");  // only an inactive one exists
    bridge.Post("Nobody", "UnlockBack", "");
    Frames(1);
    EXPECT_EQ(LogLines(LogLevel::Warning),
              (std::vector<std::string>{
                  "host message AndroidObj.AdSuccessCallBack for missing object \"AndroidObj\" dropped",
                  "host message Nobody.UnlockBack for missing object \"Nobody\" dropped"}));

    // Dropped, not kept for later: the object showing up afterwards gets nothing.
    hidden.SetActive(true);
    Frames(2);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Log::ProblemCount(), 2u);
}

TEST_F(HostTest, EveryDroppedMessageIsOneReadableWarning) {
    world.CreateObject("AndroidObj").AddComponent<HostReceiver>();
    struct Case {
        const char* object;
        const char* method;
        const char* warning;
    };
    const std::vector<Case> cases = {
        // an object that is there but takes no such message
        {"AndroidObj", "AdSucess", "host message AndroidObj.AdSucess dropped: nothing on \"AndroidObj\" takes \"AdSucess\""},
        {"AndroidObj", "", "host message AndroidObj. dropped: nothing on \"AndroidObj\" takes \"\""},
        // control bytes from the host are shown, not sent to the terminal
        {"Andr\roid\x1b[2J", "Go", "host message Andr\\x0doid\\x1b[2J.Go for missing object \"Andr\\x0doid\\x1b[2J\" dropped"},
        {"AndroidObj", "Ad\x7f\x01", "host message AndroidObj.Ad\\x7f\\x01 dropped: nothing on \"AndroidObj\" takes \"Ad\\x7f\\x01\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        Log::Clear();
        bridge.Post(c.object, c.method, "1");
        Frames(1);
        EXPECT_EQ(LogLines(LogLevel::Warning), std::vector<std::string>{c.warning});
        EXPECT_EQ(Log::Lines().size(), 1u);
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(HostTest, ThrowingReceiverFailsOnlyItsOwnMessage) {
    world.CreateObject("AndroidObj").AddComponent<HostReceiver>();
    world.CreateObject("ticker").AddComponent<FrameNoter>();
    bridge.Post("AndroidObj", "Crash", "None");
    bridge.Post("AndroidObj", "BadNumber", "abc");
    bridge.Post("AndroidObj", "AdSuccessCallBack", "1");
    Frames(2);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"AndroidObj.AdSuccessCallBack(1) frame 1",
                                                   "Update frame 1", "Update frame 2"}));
    const std::vector<std::string> errors = LogLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const char* expected : {"AndroidObj", "Crash", "此委托没有数据None"}) {
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    }
    for (const char* expected : {"BadNumber", "not a number: abc"}) {
        EXPECT_NE(errors[1].find(expected), std::string::npos) << errors[1];
    }

    // The game goes on, and a good message later still works.
    bridge.Post("AndroidObj", "AdSuccessCallBack", "0");
    Frames(1);
    EXPECT_EQ(Journal().back(), "Update frame 3");
    EXPECT_EQ(Journal()[Journal().size() - 2], "AndroidObj.AdSuccessCallBack(0) frame 3");
}

/// Counts the numbers it receives, per sender.
class Tally : public Behaviour {
public:
    std::vector<std::string> received;
    void Count(std::string text) { received.push_back(std::move(text)); }
    static void Describe(TypeBuilder<Tally>& t) { t.Name("Tally").Op("Count", &Tally::Count); }
};

TEST_F(HostTest, MessagesPostedFromOtherThreadsAllArriveInTheirOrder) {
    Tally& tally = world.CreateObject("Tally").AddComponent<Tally>();
    constexpr int kPerThread = 500;
    auto post = [this](char sender) {
        for (int i = 0; i < kPerThread; ++i) bridge.Post("Tally", "Count", fmt::format("{}{}", sender, i));
    };
    std::thread a(post, 'a');
    std::thread b(post, 'b');
    a.join();
    b.join();
    Frames(1);

    ASSERT_EQ(tally.received.size(), 2u * kPerThread);
    int nextA = 0;
    int nextB = 0;
    for (const std::string& s : tally.received) {
        int& next = s[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(s.substr(1), std::to_string(next)) << "each sender's messages keep their order";
        ++next;
    }
}

}  // namespace
}  // namespace engine::test
