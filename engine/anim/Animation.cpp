#include "engine/anim/Animation.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Name("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Name("Animator").Field("parameters", &Animator::parameters);
}

template const TypeInfo& TypeOf<Animation>();
template const TypeInfo& TypeOf<Animator>();
namespace {
const Registration<Animation> animationRegistration;
const Registration<Animator> animatorRegistration;
}  // namespace

}  // namespace engine
