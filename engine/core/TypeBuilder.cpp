#include "engine/core/TypeBuilder.h"

#include <cstdlib>

#include "engine/core/Transform.h"

namespace engine::detail {

std::string Demangle(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled != nullptr ? demangled : name;
    std::free(demangled);
    // Types are known by their bare class name: scene files say "Transform", not "engine::Transform".
    const auto colon = out.rfind("::");
    if (colon != std::string::npos && out.find('<') == std::string::npos) out = out.substr(colon + 2);
    return out;
}

}  // namespace engine::detail

namespace engine {
template const TypeInfo& TypeOf<Transform>();
namespace {
const Registration<Transform> transformRegistration;
}
}  // namespace engine
