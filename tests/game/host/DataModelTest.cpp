// The host-bridge components: defaults, the host method names, and the operations the host's
// messages and the scene's buttons call by name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/host/Ads_Manager.h"
#include "game/host/AndroidTool.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace host {
namespace {

using game::test::ExpectOperations;

TEST(HostDataModelTest, Defaults) {
    game::test::ExpectDefaults({{"Ads_Manager", "enumLength", 4}});
}

// The host app implements methods of exactly these names; they are its contract.
TEST(HostDataModelTest, HostMethodNames) {
    game::test::FreshStart();
    const std::pair<const std::string&, const char*> cases[] = {
        {AndroidTool::objName, "AndroidObj"},
        {AndroidTool::gameVideo1, "GameVideo1"},
        {AndroidTool::gameVideo2, "ChaPing"},
        {AndroidTool::gameVideo3, "BtnChaPing"},
        {AndroidTool::gameVideo4, "KeFu"},
        {AndroidTool::gameVideo5, "MoreGame"},
        {AndroidTool::gameVideo6, "U3DToAndroidExit"},
        {AndroidTool::gameVideo7, "TimerAD"},
        {AndroidTool::gameVideo8, "DeleteAllAD"},
        {AndroidTool::showBanner, "ShowBanner"},
        {AndroidTool::Version, "Version"},
        {AndroidTool::showPrivacy, "showPrivacy"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The request type's number goes to the host and comes back; the names are logged.
TEST(HostDataModelTest, EnumValuesAndNames) {
    EXPECT_EQ(static_cast<int>(AndroidToolEnum::None), 0);
    EXPECT_EQ(static_cast<int>(AndroidToolEnum::VideoClick), 1);
    EXPECT_EQ(engine::EnumNames<AndroidToolEnum>::names[1], "VideoClick");
    const std::pair<E_VideoAdsMathodName, const char*> purposes[] = {
        {E_VideoAdsMathodName::GetCoin, "GetCoin"},
        {E_VideoAdsMathodName::UnlockLevel, "UnlockLevel"},
        {E_VideoAdsMathodName::UnlockWeapon, "UnlockWeapon"},
        {E_VideoAdsMathodName::UnlockMap, "UnlockMap"},
    };
    ASSERT_EQ(engine::EnumNames<E_VideoAdsMathodName>::names.size(), 4u);
    for (const auto& [value, name] : purposes) {
        EXPECT_EQ(engine::EnumNames<E_VideoAdsMathodName>::names[static_cast<std::size_t>(value)], name);
    }
}

TEST(HostDataModelTest, OperationsAreRegistered) {
    ExpectOperations("AndroidTool", {"Ad2Func", "Ad3Func", "KeFu", "MoreGame", "ExitCallBack",
                                     "TimerAD", "DeleteAllAD", "AdBanner", "ShowYs", "IniVersion",
                                     "AdSuccessCallBack", "SetVersion", "UpdateVersion"});
    ExpectOperations("Ads_Manager",
                     {"Ads_Vedio", "GetCoin", "UnlockLevel", "UnlockWeapon", "UnlockMap"});
    ExpectOperations("ButtonAD", {"AdClick"});
    ExpectOperations("VideoPanelView", {"ShowVideo", "ClosePanel"});
    ExpectOperations("ClosePanel", {"ClosePanelClick"});
    // Host messages carry one text.
    game::test::ExpectSignatures({{"AndroidTool", "AdSuccessCallBack", 1, false}});
}

// The bridge is made on first use and is the same object in every scene.
TEST(HostBridgeTest, SingleIsOneObjectKeptAcrossScenes) {
    game::test::FreshStart();
    engine::World world;
    world.scenes().Register({"A", {}, [](engine::World& w) { w.CreateObject("a"); }});
    world.scenes().Register({"B", {}, [](engine::World& w) { w.CreateObject("b"); }});
    ASSERT_TRUE(world.LoadSceneNow("A"));
    AndroidTool& first = AndroidTool::single();
    EXPECT_EQ(&AndroidTool::single(), &first);
    EXPECT_EQ(first.gameObject().name(), "AndroidObj") << "host messages are addressed to it";
    world.scenes().LoadScene("B");
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(world.scenes().activeSceneName(), "B");
    EXPECT_EQ(&AndroidTool::single(), &first);
    EXPECT_EQ(world.FindObjectsOfType<AndroidTool>().size(), 1u);
    EXPECT_EQ(world.Find("AndroidObj"), &first.gameObject());
}

}  // namespace
}  // namespace host
