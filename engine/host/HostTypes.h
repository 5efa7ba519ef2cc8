// engine/host/HostTypes.h: what goes between the game and the host app: a call out and a
// message back.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// One call the game made to the host app (fire-and-forget).
struct HostCall {
    double time = 0.0;               ///< the world's unscaled time at the call, seconds
    std::string method;              ///< the host method's name, e.g. "ShowPause"
    std::vector<std::string> args;   ///< its string arguments, often none
};

/// One message from the host app: a method to run on the first active object of a name.
struct HostMessage {
    std::string object;  ///< exact name of the receiving object, e.g. "AndroidObj"
    std::string method;  ///< the named message, e.g. "AdSuccessCallBack"
    std::string arg;     ///< the one string the host sends (may be empty)

    bool operator==(const HostMessage&) const = default;
};

}  // namespace engine
