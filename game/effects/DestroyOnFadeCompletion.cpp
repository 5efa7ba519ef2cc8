// game/effects/DestroyOnFadeCompletion.cpp
#include "game/effects/DestroyOnFadeCompletion.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void DestroyOnFadeCompletion::Describe(engine::TypeBuilder<DestroyOnFadeCompletion>& t) {
    t.Name("DestroyOnFadeCompletion")
        .Op("FadeCompleted", &DestroyOnFadeCompletion::FadeCompleted)
        .Unbuilt();
}

void DestroyOnFadeCompletion::FadeCompleted() {
    // Destroy this object.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::DestroyOnFadeCompletion>();

namespace {
const engine::Registration<effects::DestroyOnFadeCompletion> registration;
}  // namespace
