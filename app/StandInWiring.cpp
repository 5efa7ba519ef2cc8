#include "app/StandInWiring.h"

#include "app/SceneQueries.h"
#include "engine/core/Core.h"
#include "engine/host/StandInHost.h"

namespace app {

std::optional<engine::HostMessage> AnswerOnCarrier(const engine::World& world,
                                                   const engine::HostCall& call,
                                                   const std::string& method,
                                                   const std::string& carrierType,
                                                   const std::string& answerMethod) {
    if (call.method != method) return std::nullopt;
    const engine::TypeInfo* type = engine::TypeRegistry::Find(carrierType);
    if (type == nullptr) return std::nullopt;
    const engine::Component* carrier = FindFirstComponent(world, *type, true);
    if (carrier == nullptr || !carrier->gameObject().activeInHierarchy()) return std::nullopt;
    return engine::HostMessage{carrier->gameObject().name(), answerMethod, ""};
}

void WireStandInHost(engine::StandInHost& host, engine::World& world) {
    // Every rewarded video goes through the bridge object; the answer names the request type.
    host.AddVideoRule("GameVideo1", "AndroidObj", "AdSuccessCallBack");
    // The level-start video offer: the player's weapons get the answer.
    host.AddAnswer([&world](const engine::HostCall& call) {
        return AnswerOnCarrier(world, call, "ShowVideoBegin", "PlayerWeapons", "ShowVideoBegin_CallBack");
    });
    // The in-level unlock-all purchase: the player's weapons get the answer.
    host.AddAnswer([&world](const engine::HostCall& call) {
        return AnswerOnCarrier(world, call, "UnlockAll", "PlayerWeapons", "UnlockAllBack");
    });
    // The one-step unlock of the map screen.
    host.AddAnswer([&world](const engine::HostCall& call) {
        return AnswerOnCarrier(world, call, "UnlockOne", "UnlockOne", "UnlockBack");
    });
}

}  // namespace app
