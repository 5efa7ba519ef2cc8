// app/StandInWiring.h: which of the game's host calls the stand-in host answers like a finished
// rewarded video (or a finished host unlock flow), and with which message:
//
//   "GameVideo1" with request type t   ->  "AndroidObj".AdSuccessCallBack(t)
//   "ShowVideoBegin"                   ->  the object carrying PlayerWeapons: ShowVideoBegin_CallBack
//   "UnlockAll"                        ->  the object carrying PlayerWeapons: UnlockAllBack
//   "UnlockOne"                        ->  the object carrying UnlockOne: UnlockBack
//
// When the answers arrive is the stand-in's policy (--host-videos).
#pragma once

#include <optional>
#include <string>

#include "engine/host/HostTypes.h"

namespace engine {
class StandInHost;
class World;
}  // namespace engine

namespace app {

/// Adds the game's answer rules to the stand-in host of the world.
void WireStandInHost(engine::StandInHost& host, engine::World& world);

/// The message for a call answered on the object carrying a component type: addressed to that
/// object's name (the first active enabled one, found when the call is made); none when the method
/// differs or no such component is in the scene.
std::optional<engine::HostMessage> AnswerOnCarrier(const engine::World& world,
                                                   const engine::HostCall& call,
                                                   const std::string& method,
                                                   const std::string& carrierType,
                                                   const std::string& answerMethod);

}  // namespace app
