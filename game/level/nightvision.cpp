// game/level/nightvision.cpp
#include "game/level/nightvision.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void nightvision::Describe(engine::TypeBuilder<nightvision>& t) {
    t.Name("nightvision")
        .Unbuilt("OnEnable")
        .Field("flashlight", &nightvision::flashlight)
        .Field("noise", &nightvision::noise)
        .Field("noiseclick", &nightvision::noiseclick);
}

void nightvision::OnEnable() {
    // Toggle flashlight and night vision, then disable this component.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::nightvision>();

namespace {
const engine::Registration<level::nightvision> registration;
}  // namespace
