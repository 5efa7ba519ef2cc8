// engine/anim/Animation.h: the clip player (clips by name on one component) and the
// state-machine animator with boolean flags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Plays named clips on its object.
class Animation : public Component {
public:
    const AnimationClip* clip = nullptr;         ///< the default clip
    std::vector<const AnimationClip*> clips;     ///< every clip it can play, by name
    bool playAutomatically = true;               ///< plays the default clip when enabled
    WrapMode wrapMode = WrapMode::Default;       ///< for clips whose own mode is Default

    static void Describe(TypeBuilder<Animation>& t);
};

/// A state machine driven by named boolean parameters.
class Animator : public Component {
public:
    std::vector<std::string> parameters;  ///< the boolean parameters it knows

    static void Describe(TypeBuilder<Animator>& t);
};

}  // namespace engine
