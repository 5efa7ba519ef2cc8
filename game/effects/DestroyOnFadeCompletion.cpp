// game/effects/DestroyOnFadeCompletion.cpp
#include "game/effects/DestroyOnFadeCompletion.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Destroys the object it sits on when the "FadeCompleted" message arrives. Fade sends that message
// once its time is up, so the string given to Op must stay equal to the one sent there.
void DestroyOnFadeCompletion::Describe(engine::TypeBuilder<DestroyOnFadeCompletion>& t) {
    t.Name("DestroyOnFadeCompletion")
        .Op("FadeCompleted", &DestroyOnFadeCompletion::FadeCompleted);
}

void DestroyOnFadeCompletion::FadeCompleted() { world().Destroy(gameObject()); }

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::DestroyOnFadeCompletion>();

namespace {
const engine::Registration<effects::DestroyOnFadeCompletion> registration;
}  // namespace
