// engine/anim/Animator.h: the state-machine animator, reduced to what the game drives: named
// boolean parameters. There is no state graph: the flags are stored and read back, and the
// enabled flag is the component's own. A flag that was never set reads false.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A state machine driven by named boolean parameters.
class Animator : public Component {
public:
    std::vector<std::string> parameters;  ///< the boolean parameters it knows

    /// Sets a boolean parameter; a name missing from `parameters` is stored all the same.
    void SetBool(std::string_view name, bool value);
    /// The value of a boolean parameter; false when it was never set.
    bool GetBool(std::string_view name) const;
    /// True when the name is listed in `parameters` or was set.
    bool HasParameter(std::string_view name) const;

    static void Describe(TypeBuilder<Animator>& t);

private:
    // The operation "SetBool" (name, value) for scene listeners and the runner.
    void OpSetBool(std::string name, bool value);

    std::map<std::string, bool, std::less<>> values_;
};

}  // namespace engine
