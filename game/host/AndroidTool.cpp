// game/host/AndroidTool.cpp
#include "game/host/AndroidTool.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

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
    AndroidTool::showPause = "ShowPause";
    AndroidTool::showVideoBegin = "ShowVideoBegin";
    AndroidTool::unlockOne = "UnlockOne";
}

// The request type's name for log lines ("None", "VideoClick").
std::string_view TypeName(AndroidToolEnum type) {
    const auto& names = engine::EnumNames<AndroidToolEnum>::names;
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view("?");
}

// The whole text as a decimal integer naming a request type; none for anything else (blanks,
// signs other than a leading minus, trailing text, numbers outside the enum).
std::optional<AndroidToolEnum> ParseRequestType(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end) return std::nullopt;
    if (value < 0 || static_cast<std::size_t>(value) >= engine::EnumNames<AndroidToolEnum>::names.size()) {
        return std::nullopt;
    }
    return static_cast<AndroidToolEnum>(value);
}

// Writes the call's log line, then calls the host method with no arguments.
void LogAndCall(std::string_view logLine, std::string_view method) {
    engine::Log::Info(logLine);
    AndroidTool::CallHost(method);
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
std::string AndroidTool::showPause = "ShowPause";
std::string AndroidTool::showVideoBegin = "ShowVideoBegin";
std::string AndroidTool::unlockOne = "UnlockOne";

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
        .Op("UpdateVersion", &AndroidTool::UpdateVersion)
        .Op("ShowPause", &AndroidTool::ShowPauseOp)
        .Op("ShowVideoBegin", &AndroidTool::ShowVideoBeginOp)
        .Op("UnlockOne", &AndroidTool::UnlockOneOp);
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
    actions.clear();
    for (std::size_t i = 0; i < engine::EnumNames<AndroidToolEnum>::names.size(); ++i) {
        actions[static_cast<AndroidToolEnum>(i)] = nullptr;
    }
}

void AndroidTool::CallAdEvent(AndroidToolEnum type, AdCallBack callBack) {
    // One pending callback per type: a new request replaces whatever the last one left.
    actions[type] = std::move(callBack);
    Ad1Func(type);
}

void AndroidTool::RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack) {
    // Only the very callback that was registered is removed; a newer request's stays.
    auto found = actions.find(type);
    if (found != actions.end() && callBack != nullptr && found->second == callBack) {
        found->second = nullptr;
    }
}

void AndroidTool::Ad1Func(AndroidToolEnum type) {
    engine::Log::Infof("视频广告{}", TypeName(type));
    CallHost(gameVideo1, {std::to_string(static_cast<int>(type))});
}

void AndroidTool::Ad2Func() { LogAndCall("插屏广告", gameVideo2); }

void AndroidTool::Ad3Func() { LogAndCall("按钮插屏广告", gameVideo3); }

void AndroidTool::KeFu() { LogAndCall("联系客服", gameVideo4); }

void AndroidTool::MoreGame() { LogAndCall("更多精彩", gameVideo5); }

void AndroidTool::ExitCallBack() { LogAndCall("退出广告", gameVideo6); }

void AndroidTool::TimerAD() { LogAndCall("计时广告", gameVideo7); }

void AndroidTool::DeleteAllAD() { LogAndCall("删除广告", gameVideo8); }

void AndroidTool::AdBanner() { LogAndCall("Banner广告", showBanner); }

void AndroidTool::ShowYs() { LogAndCall("显示隐私协议", showPrivacy); }

void AndroidTool::IniVersion() { LogAndCall("选择版本", Version); }

void AndroidTool::AdSuccessCallBack(std::string text) {
    // The host's text comes from outside the game: a bad or early answer is logged and dropped,
    // never allowed to stop the game.
    const std::optional<AndroidToolEnum> type = ParseRequestType(text);
    if (!type) {
        engine::Log::Warningf("AdSuccessCallBack(\"{}\") ignored: not a request type number", text);
        return;
    }
    const auto found = actions.find(*type);
    if (found == actions.end() || found->second == nullptr) {
        engine::Log::Errorf("此委托没有数据{}", TypeName(*type));
        return;
    }
    // Held by copy: the callback may make a new request of the same type, which replaces the
    // pending one while this one still runs. It stays registered for the next success.
    const AdCallBack callBack = found->second;
    (*callBack)();
}

void AndroidTool::SetVersion(std::string text) {
    engine::Prefs::SetString(progress::keys::VersionNum, text);
}

std::string AndroidTool::GetVersion() const {
    return engine::Prefs::GetString(progress::keys::VersionNum, "");
}

void AndroidTool::UpdateVersion(engine::GameObject* kefu, engine::GameObject* moregame) {
    engine::Log::Info("zzz更新版本配置");
    const std::string channel = GetVersion();
    if (channel == "Vivo") {
        if (kefu != nullptr) kefu->SetActive(true);
    } else if (channel == "Oppo") {
        if (moregame != nullptr) moregame->SetActive(true);
        if (kefu != nullptr) kefu->SetActive(true);
    }
}

void AndroidTool::CallHost(std::string_view method, std::vector<std::string> args) {
    // The handle is taken for this call only; the game never waits for or checks the outcome.
    if (engine::HostBridge* bridge = engine::HostBridge::Current()) bridge->Call(method, std::move(args));
}

void AndroidTool::ShowPause() { CallHost(showPause); }

void AndroidTool::ShowVideoBegin() { CallHost(showVideoBegin); }

void AndroidTool::UnlockOne() { CallHost(unlockOne); }

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::AndroidTool>();
namespace { const engine::Registration<host::AndroidTool> registration; }
