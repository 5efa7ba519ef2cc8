// game/host/Ads_Manager.cpp
#include "game/host/Ads_Manager.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace host {

namespace {
const bool staticsRegistered =
    (engine::Statics::OnReset([] { Ads_Manager::instance = engine::Ref<Ads_Manager>(); }), true);
}  // namespace

engine::Ref<Ads_Manager> Ads_Manager::instance;

void Ads_Manager::Describe(engine::TypeBuilder<Ads_Manager>& t) {
    t.Name("Ads_Manager")
        .Field("enumLength", &Ads_Manager::enumLength)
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
    // Keeps the registry's object across scene loads.
}

void Ads_Manager::Ads_Vedio(int /*enumIndex*/) {
    // Picks the purpose's reward handler and requests a rewarded video that runs it.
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
