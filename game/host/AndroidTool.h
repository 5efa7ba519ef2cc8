// game/host/AndroidTool.h: the gateway to the host phone app: one object kept across scene loads
// that calls the host's methods by name (adverts, privacy notice, customer service, ...) and runs
// the pending success callback when the host reports a rewarded video as watched.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace host {

/// Request types of rewarded videos; the host echoes the number back on success.
enum class AndroidToolEnum { None = 0, VideoClick = 1 };

/// A success callback: no arguments, no result. Callbacks compare by identity (the same made
/// callback), so a requester can keep one and remove it again.
using AdCallBack = std::shared_ptr<const std::function<void()>>;

/// Makes a success callback from a function.
AdCallBack MakeAdCallBack(std::function<void()> fn);

class AndroidTool : public engine::Behaviour {
public:
    /// The one instance (empty until first asked for, and once its object is destroyed).
    static engine::Ref<AndroidTool> _single;
    /// Name of the object made for the instance; the host addresses its messages to it.
    static std::string objName;
    /// Host method names.
    static std::string gameVideo1;  ///< rewarded video
    static std::string gameVideo2;  ///< interstitial
    static std::string gameVideo3;  ///< button interstitial
    static std::string gameVideo4;  ///< customer service
    static std::string gameVideo5;  ///< more games
    static std::string gameVideo6;  ///< exit flow
    static std::string gameVideo7;  ///< timed advert
    static std::string gameVideo8;  ///< remove adverts
    static std::string showBanner;  ///< banner advert
    static std::string Version;     ///< channel choice
    static std::string showPrivacy; ///< privacy notice
    /// Host methods other components call directly, without a log line.
    static std::string showPause;       ///< the game was paused
    static std::string showVideoBegin;  ///< the level-start video offer was accepted
    static std::string unlockOne;       ///< the one-step unlock button was pressed

    /// The instance; made on first use on a new object named objName that survives scene loads.
    static AndroidTool& single();

    /// Sets up one empty pending callback per request type.
    void Awake() override;

    /// Registers the success callback of a request type (replacing the pending one) and asks the
    /// host for a rewarded video of that type.
    void CallAdEvent(AndroidToolEnum type, AdCallBack callBack);
    /// Removes this callback from the type's pending callback.
    void RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack);
    /// Asks the host for a rewarded video of this type.
    void Ad1Func(AndroidToolEnum type);
    /// Asks the host for an interstitial advert.
    void Ad2Func();
    /// Asks the host for a button interstitial advert.
    void Ad3Func();
    /// Opens the host's customer service.
    void KeFu();
    /// Opens the host's more-games page.
    void MoreGame();
    /// Starts the host's exit flow.
    void ExitCallBack();
    /// Asks the host for a timed advert.
    void TimerAD();
    /// Asks the host to remove its adverts.
    void DeleteAllAD();
    /// Asks the host for a banner advert.
    void AdBanner();
    /// Shows the host's privacy notice.
    void ShowYs();
    /// Asks the host to choose its channel.
    void IniVersion();

    /// Host message: the rewarded video of this request type ("0" or "1") was watched.
    void AdSuccessCallBack(std::string text);
    /// Host message: the distribution channel ("Vivo", "Oppo" or "Other").
    void SetVersion(std::string text);
    /// The stored distribution channel ("" when the host never reported one).
    std::string GetVersion() const;
    /// Shows the customer-service and more-games buttons that the channel offers (null: skipped).
    void UpdateVersion(engine::GameObject* kefu, engine::GameObject* moregame);

    /// Calls a host method with string arguments through the current world's bridge, fire and
    /// forget; without a bridge (a world with no host) the call is skipped.
    static void CallHost(std::string_view method, std::vector<std::string> args = {});
    /// Tells the host the game was paused (called directly; needs no bridge object).
    static void ShowPause();
    /// Asks the host for the level-start video (called directly; needs no bridge object).
    static void ShowVideoBegin();
    /// Asks the host for its one-step unlock flow (called directly; needs no bridge object).
    static void UnlockOne();

    static void Describe(engine::TypeBuilder<AndroidTool>& t);

private:
    // The direct calls as operations, so scene buttons and the runner can name them.
    void ShowPauseOp() { ShowPause(); }
    void ShowVideoBeginOp() { ShowVideoBegin(); }
    void UnlockOneOp() { UnlockOne(); }

    /// The pending success callback per request type (null: none pending).
    std::map<AndroidToolEnum, AdCallBack> actions;
};

}  // namespace host

template <>
struct engine::EnumNames<host::AndroidToolEnum> {
    static constexpr std::array<std::string_view, 2> names = {"None", "VideoClick"};
};
