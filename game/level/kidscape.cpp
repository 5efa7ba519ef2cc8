// game/level/kidscape.cpp
#include "game/level/kidscape.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void kidscape::Describe(engine::TypeBuilder<kidscape>& t) {
    t.Name("kidscape")
        .Unbuilt("OnTriggerEnter");
}

void kidscape::OnTriggerEnter(engine::Collider& /*other*/) {
    // On the child (tagged "kid1"): store "Kid" = 1, stop it and park it at the escape spot.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidscape>();

namespace {
const engine::Registration<level::kidscape> registration;
}  // namespace
