// The generic rewarded-video users, answered by the stand-in host: the plain video button and
// its result marker, the purpose registry with its range check, and the level-start offer panel.
// Rewards that arrive after their screen is gone still work and touch nothing destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/store/Prefs.h"
#include "game/host/Ads_Manager.h"
#include "game/host/AndroidTool.h"
#include "game/host/ButtonAD.h"
#include "game/host/ClosePanel.h"
#include "game/host/VideoPanelView.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace host {
namespace {

constexpr std::string_view kOutOfRange = "枚举下标越界，不存在该枚举";

using game::test::LinesOf;

class RewardedVideoTest : public game::test::GameTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    RewardedVideoTest() {
        host.AddVideoRule(AndroidTool::gameVideo1, AndroidTool::objName, "AdSuccessCallBack");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kStep);
    }
    // The host methods called so far, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const engine::HostCall& call : bridge.calls()) out.push_back(call.method);
        return out;
    }
    // A new object carrying a component of type T, started.
    template <class T>
    T& Make(const std::string& name) {
        T& made = world.CreateObject(name).AddComponent<T>();
        world.FlushStarts();
        return made;
    }

    engine::World world;
    engine::HostBridge& bridge = world.AddSubsystem<engine::HostBridge>();
    engine::StandInHost& host = bridge.UseBackend<engine::StandInHost>();
};

TEST_F(RewardedVideoTest, VideoButtonMarksTheResultEachTimeTheHostReportsIt) {
    engine::Prefs::SetInt(progress::keys::isAdVideo, 7);
    ButtonAD& button = Make<ButtonAD>("VideoButton");
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 0) << "a new button clears the marker";

    button.AdClick();
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].method, "GameVideo1");
    EXPECT_EQ(bridge.calls()[0].args, std::vector<std::string>{"0"}) << "the plain button asks with type None";
    EXPECT_EQ(LinesOf(engine::LogLevel::Info), std::vector<std::string>{"视频广告None"});
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 0) << "nothing before the answer";
    Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 10);

    // Another button coming alive clears the marker; a repeated answer sets it again.
    Make<ButtonAD>("SecondButton");
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 0);
    bridge.Post(AndroidTool::objName, "AdSuccessCallBack", "0");
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 10);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_F(RewardedVideoTest, VideoButtonRewardArrivingAfterTheButtonIsGoneStillMarksTheResult) {
    host.SetPolicy(engine::VideoPolicy::Never());
    ButtonAD& button = Make<ButtonAD>("VideoButton");
    button.AdClick();
    world.Destroy(button.gameObject());
    Frames(2);
    host.AnswerHeld();
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(progress::keys::isAdVideo), 10);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// A purpose outside the registry's range asks the host for nothing and leaves nothing pending.
TEST_F(RewardedVideoTest, PurposeOutOfRangeIsLoggedAndRequestsNothing) {
    struct Case {
        int enumLength;
        int purpose;
    };
    const Case cases[] = {{4, -1}, {4, 4}, {4, 100}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "purpose " << c.purpose << " of " << c.enumLength);
        engine::Log::Clear();
        bridge.ClearCalls();
        Ads_Manager& manager = Make<Ads_Manager>("Ads");
        manager.enumLength = c.enumLength;
        manager.Ads_Vedio(c.purpose);
        EXPECT_TRUE(bridge.calls().empty());
        EXPECT_EQ(LinesOf(engine::LogLevel::Warning), std::vector<std::string>{std::string(kOutOfRange)});
        world.Destroy(manager.gameObject());
        Frames(1);
    }
    // Nothing was registered: a success message for the registry's type finds no reward.
    engine::Log::Clear();
    AndroidTool::single();
    bridge.Post(AndroidTool::objName, "AdSuccessCallBack", "1");
    Frames(1);
    EXPECT_EQ(LinesOf(engine::LogLevel::Error), std::vector<std::string>{"此委托没有数据VideoClick"});
}

TEST_F(RewardedVideoTest, EveryPurposeRequestsAVideoWhoseRewardChangesNothing) {
    Ads_Manager& manager = Make<Ads_Manager>("Ads");
    for (int purpose = 0; purpose < 4; ++purpose) {
        SCOPED_TRACE(testing::Message() << "purpose " << purpose);
        engine::Log::Clear();
        bridge.ClearCalls();
        manager.Ads_Vedio(purpose);
        ASSERT_EQ(bridge.calls().size(), 1u);
        EXPECT_EQ(bridge.calls()[0].method, "GameVideo1");
        EXPECT_EQ(bridge.calls()[0].args, std::vector<std::string>{"1"});
        EXPECT_EQ(LinesOf(engine::LogLevel::Info), std::vector<std::string>{"视频广告VideoClick"});
        Frames(2);
        EXPECT_EQ(engine::Log::ProblemCount(), 0u) << "the reward ran";
        EXPECT_TRUE(engine::Prefs::store().Entries().empty()) << "the reward handlers have no effect";
    }
}

TEST_F(RewardedVideoTest, RegistryRewardArrivingAfterTheRegistryIsGoneTouchesNothing) {
    host.SetPolicy(engine::VideoPolicy::Never());
    Ads_Manager& manager = Make<Ads_Manager>("Ads");
    manager.Ads_Vedio(1);
    world.Destroy(manager.gameObject());
    Frames(1);
    host.AnswerHeld();
    Frames(1);
    bridge.Post(AndroidTool::objName, "AdSuccessCallBack", "1");  // the host sends it again
    Frames(1);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// The first registry is the one kept across scene loads; a registry of a later scene leaves it
// in place and goes with its own scene.
TEST_F(RewardedVideoTest, FirstRegistryIsKeptAcrossSceneLoads) {
    world.scenes().Register({"Shop", {}, [](engine::World& w) { w.CreateObject("Ads").AddComponent<Ads_Manager>(); }});
    world.scenes().Register({"Menu", {}, [](engine::World& w) { w.CreateObject("Ads2").AddComponent<Ads_Manager>(); }});
    ASSERT_TRUE(world.LoadSceneNow("Shop"));
    Frames(1);
    Ads_Manager* first = Ads_Manager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Ads");
    world.scenes().LoadScene("Menu");
    Frames(2);
    ASSERT_NE(world.Find("Ads"), nullptr) << "kept through the load";
    EXPECT_EQ(Ads_Manager::instance.get(), first);
    world.scenes().LoadScene("Shop");
    Frames(2);
    EXPECT_EQ(world.Find("Ads2"), nullptr) << "the second registry went with its scene";
    EXPECT_EQ(world.FindAll("Ads").size(), 2u) << "the kept registry and the shop's new one";
    EXPECT_EQ(Ads_Manager::instance.get(), first);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

// The offer panel's buttons: each hides the panel at once; only the video button calls the host,
// which then answers by itself.
TEST_F(RewardedVideoTest, PanelButtonsHideThePanelAtOnce) {
    struct Case {
        const char* type;
        const char* operation;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"VideoPanelView", "ShowVideo", {"ShowVideoBegin"}},
        {"VideoPanelView", "ClosePanel", {}},
        {"ClosePanel", "ClosePanelClick", {}},
    };
    host.SetPolicy(engine::VideoPolicy::Never());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        bridge.ClearCalls();
        engine::GameObject& panel = world.CreateObject("VideoPanel");
        if (std::string(c.type) == "VideoPanelView") {
            panel.AddComponent<VideoPanelView>();
        } else {
            panel.AddComponent<ClosePanel>();
        }
        world.FlushStarts();
        panel.SendMessage(c.operation);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(Calls(), c.calls);
    }
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

}  // namespace
}  // namespace host
