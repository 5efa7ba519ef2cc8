#include "game/weapons/FadeOutDecals.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void FadeOutDecals::Describe(engine::TypeBuilder<FadeOutDecals>& t) {
    t.Name("FadeOutDecals")
        .Unbuilt("Awake")
        .State("startTime", &FadeOutDecals::startTime)
        .Field("markDuration", &FadeOutDecals::markDuration)
        .State("RendererComponent", &FadeOutDecals::RendererComponent)
        .State("tempColor", &FadeOutDecals::tempColor)
        .State("parentObj", &FadeOutDecals::parentObj)
        .State("parentObjTransform", &FadeOutDecals::parentObjTransform)
        .State("myTransform", &FadeOutDecals::myTransform)
        .Op("InitializeDecal", &FadeOutDecals::InitializeDecal).Unbuilt();
}

void FadeOutDecals::Awake() {
    // Caches the mark's transform and renderer and its pooled holder.
}

void FadeOutDecals::InitializeDecal() {
    // Makes the mark fully visible again and schedules its fade markDuration seconds from now.
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::FadeOutDecals>();
namespace { const engine::Registration<weapons::FadeOutDecals> registration; }
