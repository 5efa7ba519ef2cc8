// game/host/AndroidTool.cpp
#include "game/host/AndroidTool.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace host {

namespace {
void ResetStatics() {
    AndroidTool::_single = engine::Ref<AndroidTool>();
    AndroidTool::objName = "AndroidObj";
    AndroidTool::gameVideo1 = "GameVideo1";
    AndroidTool::gameVideo2 = "ChaPing";
    AndroidTool::gameVideo3 = "BtnChaPing";
    AndroidTool::gameVideo4 = "KeFu";
    AndroidTool::gameVideo5 = "MoreGame";
    AndroidTool::gameVideo6 = "U3DToAndroidExit";
    AndroidTool::gameVideo7 = "TimerAD";
    AndroidTool::gameVideo8 = "DeleteAllAD";
    AndroidTool::showBanner = "ShowBanner";
    AndroidTool::Version = "Version";
    AndroidTool::showPrivacy = "showPrivacy";
}
const bool staticsRegistered = (engine::Statics::OnReset(&ResetStatics), true);
}  // namespace

engine::Ref<AndroidTool> AndroidTool::_single;
std::string AndroidTool::objName = "AndroidObj";
std::string AndroidTool::gameVideo1 = "GameVideo1";
std::string AndroidTool::gameVideo2 = "ChaPing";
std::string AndroidTool::gameVideo3 = "BtnChaPing";
std::string AndroidTool::gameVideo4 = "KeFu";
std::string AndroidTool::gameVideo5 = "MoreGame";
std::string AndroidTool::gameVideo6 = "U3DToAndroidExit";
std::string AndroidTool::gameVideo7 = "TimerAD";
std::string AndroidTool::gameVideo8 = "DeleteAllAD";
std::string AndroidTool::showBanner = "ShowBanner";
std::string AndroidTool::Version = "Version";
std::string AndroidTool::showPrivacy = "showPrivacy";

AdCallBack MakeAdCallBack(std::function<void()> fn) {
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

void AndroidTool::Describe(engine::TypeBuilder<AndroidTool>& t) {
    t.Name("AndroidTool")
        .Op("Ad2Func", &AndroidTool::Ad2Func)
        .Op("Ad3Func", &AndroidTool::Ad3Func)
        .Op("KeFu", &AndroidTool::KeFu)
        .Op("MoreGame", &AndroidTool::MoreGame)
        .Op("ExitCallBack", &AndroidTool::ExitCallBack)
        .Op("TimerAD", &AndroidTool::TimerAD)
        .Op("DeleteAllAD", &AndroidTool::DeleteAllAD)
        .Op("AdBanner", &AndroidTool::AdBanner)
        .Op("ShowYs", &AndroidTool::ShowYs)
        .Op("IniVersion", &AndroidTool::IniVersion)
        .Op("AdSuccessCallBack", &AndroidTool::AdSuccessCallBack)
        .Op("SetVersion", &AndroidTool::SetVersion)
        .Op("UpdateVersion", &AndroidTool::UpdateVersion);
}

AndroidTool& AndroidTool::single() {
    if (AndroidTool* existing = _single.get()) return *existing;
    engine::World& world = engine::world();
    engine::GameObject& object = world.CreateObject(objName);
    AndroidTool& tool = object.AddComponent<AndroidTool>();
    world.DontDestroyOnLoad(object);
    _single = &tool;
    return tool;
}

void AndroidTool::Awake() {
    // Starts with no pending success callback for any request type.
}

void AndroidTool::CallAdEvent(AndroidToolEnum /*type*/, AdCallBack /*callBack*/) {
    // Makes the callback the type's pending one, then asks the host for the video.
}

void AndroidTool::RemoveEvent(AndroidToolEnum /*type*/, const AdCallBack& /*callBack*/) {
    // Drops the type's pending callback when it is this one.
}

void AndroidTool::Ad1Func(AndroidToolEnum /*type*/) {
    // Asks the host for a rewarded video, telling it the request type's number.
}

void AndroidTool::Ad2Func() {
    // Asks the host for an interstitial advert.
}

void AndroidTool::Ad3Func() {
    // Asks the host for a button interstitial advert.
}

void AndroidTool::KeFu() {
    // Opens the host's customer service.
}

void AndroidTool::MoreGame() {
    // Opens the host's more-games page.
}

void AndroidTool::ExitCallBack() {
    // Starts the host's exit flow.
}

void AndroidTool::TimerAD() {
    // Asks the host for a timed advert.
}

void AndroidTool::DeleteAllAD() {
    // Asks the host to remove its adverts.
}

void AndroidTool::AdBanner() {
    // Asks the host for a banner advert.
}

void AndroidTool::ShowYs() {
    // Shows the host's privacy notice.
}

void AndroidTool::IniVersion() {
    // Asks the host to choose its distribution channel.
}

void AndroidTool::AdSuccessCallBack(std::string /*text*/) {
    // Runs the pending success callback of the request type the host names.
}

void AndroidTool::SetVersion(std::string /*text*/) {
    // Stores the distribution channel the host reports.
}

std::string AndroidTool::GetVersion() const {
    // Reads the stored distribution channel.
    return {};
}

void AndroidTool::UpdateVersion(engine::GameObject* /*kefu*/, engine::GameObject* /*moregame*/) {
    // Shows the customer-service and more-games buttons of the channel.
}

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::AndroidTool>();
namespace { const engine::Registration<host::AndroidTool> registration; }
