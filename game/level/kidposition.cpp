// game/level/kidposition.cpp
#include "game/level/kidposition.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void kidposition::Describe(engine::TypeBuilder<kidposition>& t) {
    t.Name("kidposition")
        .Unbuilt("Awake")
        .Field("kid", &kidposition::kid)
        .Field("kid2", &kidposition::kid2)
        .Field("kid3", &kidposition::kid3)
        .Field("kid4", &kidposition::kid4);
}

void kidposition::Awake() {
    // Switch on one of the four children, drawn uniformly.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidposition>();

namespace {
const engine::Registration<level::kidposition> registration;
}  // namespace
