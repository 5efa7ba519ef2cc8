// engine/core/Value.h: the argument of a named message, a button listener or a runner call.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {

class GameObject;

/// No argument, or one bool, integer, float, text, vector or object.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<GameObject>>;

/// Raised when a value cannot be passed to an operation's parameter (a text to an int, ...).
struct ValueError {
    std::string message;
};

/// The object a value names, or null (for no argument or a destroyed object).
GameObject* ValueToObject(const Value& value);
/// A readable form of a value for log lines ("none", "12", "\"text\"", "(1, 2, 3)", the object's name).
std::string DescribeValue(const Value& value);

}  // namespace engine
