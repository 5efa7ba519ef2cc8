#include "game/weapons/FadeOutDecals.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void FadeOutDecals::Describe(engine::TypeBuilder<FadeOutDecals>& t) {
    t.Name("FadeOutDecals")
        .Field("startTime", &FadeOutDecals::startTime)
        .Field("markDuration", &FadeOutDecals::markDuration)
        .Field("RendererComponent", &FadeOutDecals::RendererComponent)
        .Field("tempColor", &FadeOutDecals::tempColor)
        .Field("parentObj", &FadeOutDecals::parentObj)
        .Field("parentObjTransform", &FadeOutDecals::parentObjTransform)
        .Field("myTransform", &FadeOutDecals::myTransform)
        .Op("InitializeDecal", &FadeOutDecals::InitializeDecal);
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
