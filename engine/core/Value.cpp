#include "engine/core/Value.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

namespace engine {

GameObject* ValueToObject(const Value& value) {
    if (const auto* ref = std::get_if<Ref<GameObject>>(&value)) return ref->get();
    return nullptr;
}

std::string DescribeValue(const Value& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return "no argument"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Vec3& v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
        std::string operator()(const Ref<GameObject>& r) const {
            const GameObject* go = r.get();
            return go != nullptr ? "object \"" + go->name() + "\"" : "no object";
        }
    };
    return std::visit(Describe{}, value);
}

}  // namespace engine
