// The bridge to the host phone app: the calls it makes (log line first, then the host method),
// the rewarded-video success callbacks, bad answers from the host, and the distribution channel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostBackend.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/store/Prefs.h"
#include "game/host/AndroidTool.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace host {
namespace {

// A host that notes each call with the last log line written before it.
class LogProbeHost : public engine::HostBackend {
public:
    struct Seen {
        std::string method;
        std::vector<std::string> args;
        std::size_t logLines = 0;  // log lines written before the call
    };
    void OnCall(const engine::HostCall& call, engine::HostBridge& /*bridge*/) override {
        seen.push_back({call.method, call.args, engine::Log::Lines().size()});
    }
    std::vector<Seen> seen;
};

using game::test::LinesOf;

class AndroidToolTest : public game::test::GameTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // Posts a host message to the bridge object and runs the frame that delivers it.
    void HostSays(const std::string& method, const std::string& arg) {
        bridge.Post(AndroidTool::objName, method, arg);
        world.RunFrame(kStep);
    }

    // A callback that appends its tag to `ran` each time it runs.
    AdCallBack Noting(std::string tag) {
        return MakeAdCallBack([this, tag = std::move(tag)] { ran.push_back(tag); });
    }

    engine::World world;
    engine::HostBridge& bridge = world.AddSubsystem<engine::HostBridge>();
    AndroidTool& tool = AndroidTool::single();
    std::vector<std::string> ran;
};

// Every operation of the bridge as a scene button or the runner names it: the log line it
// writes before the call, then the host method and its arguments.
TEST_F(AndroidToolTest, EachCallLogsItsLineThenCallsTheHostMethod) {
    auto& probe = bridge.UseBackend<LogProbeHost>();
    struct Case {
        const char* operation;
        const char* logLine;  // "" for the direct calls, which write none
        const char* method;
    };
    const Case cases[] = {
        {"Ad2Func", "插屏广告", "ChaPing"},
        {"Ad3Func", "按钮插屏广告", "BtnChaPing"},
        {"KeFu", "联系客服", "KeFu"},
        {"MoreGame", "更多精彩", "MoreGame"},
        {"ExitCallBack", "退出广告", "U3DToAndroidExit"},
        {"TimerAD", "计时广告", "TimerAD"},
        {"DeleteAllAD", "删除广告", "DeleteAllAD"},
        {"AdBanner", "Banner广告", "ShowBanner"},
        {"ShowYs", "显示隐私协议", "showPrivacy"},
        {"IniVersion", "选择版本", "Version"},
        {"ShowPause", "", "ShowPause"},
        {"ShowVideoBegin", "", "ShowVideoBegin"},
        {"UnlockOne", "", "UnlockOne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        engine::Log::Clear();
        probe.seen.clear();
        tool.gameObject().SendMessage(c.operation);
        ASSERT_EQ(probe.seen.size(), 1u);
        EXPECT_EQ(probe.seen[0].method, c.method);
        EXPECT_TRUE(probe.seen[0].args.empty());
        const std::vector<std::string> expectedLog =
            std::string(c.logLine).empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.logLine};
        EXPECT_EQ(LinesOf(engine::LogLevel::Info), expectedLog);
        EXPECT_EQ(probe.seen[0].logLines, expectedLog.size()) << "the line comes before the call";
        EXPECT_EQ(engine::Log::ProblemCount(), 0u);
    }
}

// A rewarded video names its request type twice: by name in the log, by number to the host.
TEST_F(AndroidToolTest, VideoRequestSendsTheTypeNumberAndLogsItsName) {
    auto& probe = bridge.UseBackend<LogProbeHost>();
    const std::pair<AndroidToolEnum, std::pair<const char*, const char*>> cases[] = {
        {AndroidToolEnum::None, {"视频广告None", "0"}},
        {AndroidToolEnum::VideoClick, {"视频广告VideoClick", "1"}},
    };
    for (const auto& [type, expected] : cases) {
        engine::Log::Clear();
        probe.seen.clear();
        tool.CallAdEvent(type, Noting("x"));
        ASSERT_EQ(probe.seen.size(), 1u);
        EXPECT_EQ(probe.seen[0].method, "GameVideo1");
        EXPECT_EQ(probe.seen[0].args, std::vector<std::string>{expected.second});
        EXPECT_EQ(LinesOf(engine::LogLevel::Info), std::vector<std::string>{expected.first});
        EXPECT_EQ(probe.seen[0].logLines, 1u);
    }
    EXPECT_TRUE(ran.empty()) << "asking for a video grants nothing";
}

// The whole round trip with the stand-in host: request, the answer a frame later, the reward.
TEST_F(AndroidToolTest, StandInHostAnswerRunsTheRewardInALaterFrame) {
    auto& host = bridge.UseBackend<engine::StandInHost>();
    host.AddVideoRule(AndroidTool::gameVideo1, AndroidTool::objName, "AdSuccessCallBack");
    tool.CallAdEvent(AndroidToolEnum::VideoClick, Noting("reward"));
    EXPECT_TRUE(ran.empty()) << "never inside the request";
    world.RunFrame(kStep);
    world.RunFrame(kStep);
    EXPECT_EQ(ran, std::vector<std::string>{"reward"});
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// A callback stays registered: each success message runs it again, until a new request of the
// same type replaces it. Types keep their own pending callback.
TEST_F(AndroidToolTest, SuccessRunsThePendingCallbackOfItsTypeEachTime) {
    tool.CallAdEvent(AndroidToolEnum::None, Noting("button"));
    tool.CallAdEvent(AndroidToolEnum::VideoClick, Noting("first"));
    tool.CallAdEvent(AndroidToolEnum::VideoClick, Noting("second"));
    HostSays("AdSuccessCallBack", "1");
    EXPECT_EQ(ran, std::vector<std::string>{"second"}) << "the newer request replaced the first";
    HostSays("AdSuccessCallBack", "1");
    HostSays("AdSuccessCallBack", "0");
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second", "button"}));
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// A reward that asks for another video of its own type replaces itself while it runs; the new
// callback is the one the next success runs.
TEST_F(AndroidToolTest, CallbackMayReplaceItselfWhileRunning) {
    const AdCallBack next = Noting("next");
    tool.CallAdEvent(AndroidToolEnum::VideoClick, MakeAdCallBack([this, next] {
        tool.CallAdEvent(AndroidToolEnum::VideoClick, next);
        ran.push_back("first");
    }));
    HostSays("AdSuccessCallBack", "1");
    HostSays("AdSuccessCallBack", "1");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "next"}));
}

// Removing takes out only the very callback that was registered.
TEST_F(AndroidToolTest, RemoveEventDropsOnlyThatCallback) {
    const AdCallBack old = Noting("old");
    tool.CallAdEvent(AndroidToolEnum::VideoClick, old);
    tool.CallAdEvent(AndroidToolEnum::VideoClick, Noting("new"));
    tool.RemoveEvent(AndroidToolEnum::VideoClick, old);  // stale: already replaced
    tool.RemoveEvent(AndroidToolEnum::None, old);        // another type
    HostSays("AdSuccessCallBack", "1");
    EXPECT_EQ(ran, std::vector<std::string>{"new"});

    const AdCallBack kept = Noting("kept");
    tool.CallAdEvent(AndroidToolEnum::VideoClick, kept);
    tool.RemoveEvent(AndroidToolEnum::VideoClick, Noting("kept"));  // same text, other callback
    tool.RemoveEvent(AndroidToolEnum::VideoClick, kept);
    HostSays("AdSuccessCallBack", "1");
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
    EXPECT_EQ(LinesOf(engine::LogLevel::Error), std::vector<std::string>{"此委托没有数据VideoClick"});
}

// Answers from the host that are no request type are logged and ignored; nothing runs, the game
// goes on, and a proper answer afterwards still pays out.
TEST_F(AndroidToolTest, BadSuccessTextIsLoggedAndIgnored) {
    tool.CallAdEvent(AndroidToolEnum::None, Noting("button"));
    tool.CallAdEvent(AndroidToolEnum::VideoClick, Noting("video"));
    for (const char* text : {"abc", "", " 1", "1 ", "7", "-1", "+1", "1x", "0x1", "99999999999"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        engine::Log::Clear();
        HostSays("AdSuccessCallBack", text);
        EXPECT_TRUE(ran.empty());
        const std::vector<std::string> warnings = LinesOf(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("\"") + text + "\""), std::string::npos) << warnings[0];
        EXPECT_TRUE(LinesOf(engine::LogLevel::Error).empty());
    }
    HostSays("AdSuccessCallBack", "1");
    EXPECT_EQ(ran, std::vector<std::string>{"video"});
}

// A success with nothing pending writes the one error line, with the type's name, and nothing
// else happens; a request made afterwards works as usual.
TEST_F(AndroidToolTest, SuccessWithNothingPendingLogsTheErrorAndTheGameGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "此委托没有数据None"},
        {"1", "此委托没有数据VideoClick"},
    };
    for (const auto& [text, error] : cases) {
        engine::Log::Clear();
        HostSays("AdSuccessCallBack", text);
        EXPECT_EQ(LinesOf(engine::LogLevel::Error), std::vector<std::string>{error});
        EXPECT_EQ(engine::Log::ProblemCount(), 1u) << "no other complaint from the delivery";
    }
    tool.CallAdEvent(AndroidToolEnum::None, Noting("button"));
    HostSays("AdSuccessCallBack", "0");
    EXPECT_EQ(ran, std::vector<std::string>{"button"});
}

// The channel arrives as a host message and is kept in the store; it decides which host
// buttons appear.
TEST_F(AndroidToolTest, ChannelIsStoredAndShowsItsButtons) {
    EXPECT_EQ(tool.GetVersion(), "") << "before the host reported a channel";
    struct Case {
        const char* channel;
        bool kefuShown;
        bool moreGameShown;
    };
    const Case cases[] = {
        {"Vivo", true, false},
        {"Oppo", true, true},
        {"Other", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        engine::Log::Clear();
        HostSays("SetVersion", c.channel);
        EXPECT_EQ(engine::Prefs::GetString(progress::keys::VersionNum, "?"), c.channel);
        EXPECT_EQ(tool.GetVersion(), c.channel);
        engine::GameObject& kefu = world.CreateObject("kefu");
        engine::GameObject& moreGame = world.CreateObject("moregame");
        kefu.SetActive(false);
        moreGame.SetActive(false);
        tool.UpdateVersion(&kefu, &moreGame);
        EXPECT_EQ(kefu.activeSelf(), c.kefuShown);
        EXPECT_EQ(moreGame.activeSelf(), c.moreGameShown);
        EXPECT_EQ(LinesOf(engine::LogLevel::Info), std::vector<std::string>{"zzz更新版本配置"});
        tool.UpdateVersion(nullptr, nullptr);  // a scene without the buttons
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// Without a host (a world with no bridge) the calls still write their lines and do nothing else.
TEST(AndroidToolNoHostTest, CallsWithoutABridgeOnlyLog) {
    game::test::FreshStart();
    engine::World world;
    AndroidTool& tool = AndroidTool::single();
    tool.Ad2Func();
    tool.CallAdEvent(AndroidToolEnum::VideoClick, MakeAdCallBack([] {}));
    AndroidTool::ShowPause();
    EXPECT_EQ(LinesOf(engine::LogLevel::Info),
              (std::vector<std::string>{"插屏广告", "视频广告VideoClick"}));
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// A host answer that arrives before the bridge object exists finds no receiver: the engine logs
// and drops it, and the bridge made afterwards works.
TEST(AndroidToolEarlyAnswerTest, AnswerBeforeTheBridgeObjectExistsIsDropped) {
    game::test::FreshStart();
    engine::World world;
    engine::HostBridge& bridge = world.AddSubsystem<engine::HostBridge>();
    bridge.Post("AndroidObj", "AdSuccessCallBack", "1");
    world.RunFrame(1.0f / 60.0f);
    const std::vector<std::string> warnings = LinesOf(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("AndroidObj"), std::string::npos) << warnings[0];
    EXPECT_EQ(bridge.pendingMessages(), 0u) << "dropped, not kept for later";

    int rewards = 0;
    AndroidTool::single().CallAdEvent(AndroidToolEnum::VideoClick,
                                      MakeAdCallBack([&rewards] { ++rewards; }));
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(rewards, 0) << "the early answer was not replayed";
    bridge.Post("AndroidObj", "AdSuccessCallBack", "1");
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace host
