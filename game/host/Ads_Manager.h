// game/host/Ads_Manager.h: the registry that requests a rewarded video for a purpose (coins, a
// level, a weapon, a map) and runs that purpose's reward handler when the video was watched.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace host {

/// Purposes of a rewarded video; each selects the reward handler of the same name.
enum class E_VideoAdsMathodName { GetCoin = 0, UnlockLevel = 1, UnlockWeapon = 2, UnlockMap = 3 };

}  // namespace host

template <>
struct engine::EnumNames<host::E_VideoAdsMathodName> {
    static constexpr std::array<std::string_view, 4> names = {"GetCoin", "UnlockLevel",
                                                              "UnlockWeapon", "UnlockMap"};
};

namespace host {

/// A reward handler: no arguments, no result.
using VideoAds = std::function<void()>;

class Ads_Manager : public engine::Behaviour {
public:
    /// The one registry.
    static engine::Ref<Ads_Manager> instance;

    /// Number of purposes (the names of E_VideoAdsMathodName).
    int enumLength = static_cast<int>(engine::EnumNames<E_VideoAdsMathodName>::names.size());

    /// The registry; this component becomes it when there is none yet.
    Ads_Manager& Instance();

    /// Keeps the registry's object across scene loads and listens to scene loads.
    void Start() override;
    /// Stops listening to scene loads.
    void OnDestroy() override;

    /// Requests a rewarded video for a purpose (0..3); any other number is logged and ignored.
    void Ads_Vedio(int enumIndex);
    /// Reward handler for coins (no effect).
    void GetCoin();
    /// Reward handler for a level (no effect).
    void UnlockLevel();
    /// Reward handler for a weapon (no effect).
    void UnlockWeapon();
    /// Reward handler for a map (no effect).
    void UnlockMap();

    static void Describe(engine::TypeBuilder<Ads_Manager>& t);

private:
    /// The reward handler of the pending request.
    VideoAds videoAds_Del;
    /// The scene-load listener added when the registry started.
    std::optional<int> sceneLoadedHandler_;
};

}  // namespace host
