// game/host/Ads_Manager.cpp
#include "game/host/Ads_Manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/host/AndroidTool.h"

namespace host {

namespace {
const bool staticsRegistered =
    (engine::Statics::OnReset([] { Ads_Manager::instance = engine::Ref<Ads_Manager>(); }), true);

/// Number of purposes that have a reward handler.
constexpr int kPurposeCount = static_cast<int>(engine::EnumNames<E_VideoAdsMathodName>::names.size());
}  // namespace

engine::Ref<Ads_Manager> Ads_Manager::instance;

void Ads_Manager::Describe(engine::TypeBuilder<Ads_Manager>& t) {
    t.Name("Ads_Manager")
        .State("enumLength", &Ads_Manager::enumLength)
        .Op("Ads_Vedio", &Ads_Manager::Ads_Vedio)
        .Op("GetCoin", &Ads_Manager::GetCoin)
        .Op("UnlockLevel", &Ads_Manager::UnlockLevel)
        .Op("UnlockWeapon", &Ads_Manager::UnlockWeapon)
        .Op("UnlockMap", &Ads_Manager::UnlockMap);
}

Ads_Manager& Ads_Manager::Instance() {
    if (Ads_Manager* existing = instance.get()) return *existing;
    instance = this;
    return *this;
}

void Ads_Manager::Start() {
    world().DontDestroyOnLoad(Instance().gameObject());
    // Scene loads need nothing from the registry; it listens for them all the same.
    sceneLoadedHandler_ = world().scenes().AddSceneLoadedHandler([](const std::string& /*scene*/) {});
}

void Ads_Manager::OnDestroy() {
    if (sceneLoadedHandler_) world().scenes().RemoveSceneLoadedHandler(*sceneLoadedHandler_);
    sceneLoadedHandler_.reset();
}

void Ads_Manager::Ads_Vedio(int enumIndex) {
    if (enumIndex < 0 || enumIndex >= enumLength || enumIndex >= kPurposeCount) {
        engine::Log::Warning("枚举下标越界，不存在该枚举");
        return;
    }
    switch (static_cast<E_VideoAdsMathodName>(enumIndex)) {
        case E_VideoAdsMathodName::GetCoin: videoAds_Del = [this] { GetCoin(); }; break;
        case E_VideoAdsMathodName::UnlockLevel: videoAds_Del = [this] { UnlockLevel(); }; break;
        case E_VideoAdsMathodName::UnlockWeapon: videoAds_Del = [this] { UnlockWeapon(); }; break;
        case E_VideoAdsMathodName::UnlockMap: videoAds_Del = [this] { UnlockMap(); }; break;
    }
    // The reward runs whichever handler is pending when the video is reported watched (a later
    // request replaces it), and nothing once the registry is gone.
    const engine::Ref<Ads_Manager> self(this);
    AndroidTool::single().CallAdEvent(AndroidToolEnum::VideoClick, MakeAdCallBack([self] {
        Ads_Manager* manager = self.get();
        if (manager != nullptr && manager->videoAds_Del) manager->videoAds_Del();
    }));
}

void Ads_Manager::GetCoin() {
    // The coin reward has no effect.
}

void Ads_Manager::UnlockLevel() {
    // The level reward has no effect.
}

void Ads_Manager::UnlockWeapon() {
    // The weapon reward has no effect.
}

void Ads_Manager::UnlockMap() {
    // The map reward has no effect.
}

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::Ads_Manager>();
namespace { const engine::Registration<host::Ads_Manager> registration; }
