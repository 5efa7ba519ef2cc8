// game/level/kidposition.cpp
#include "game/level/kidposition.h"

#include <array>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace level {

void kidposition::Describe(engine::TypeBuilder<kidposition>& t) {
    t.Name("kidposition")
        .Field("kid", &kidposition::kid)
        .Field("kid2", &kidposition::kid2)
        .Field("kid3", &kidposition::kid3)
        .Field("kid4", &kidposition::kid4);
}

void kidposition::Awake() {
    // The references are copied in field order, so the drawn number maps to a field, and an
    // unassigned spot keeps its one-in-four share of the draw.
    const std::array<engine::Ref<engine::GameObject>, 4> kids{kid, kid2, kid3, kid4};
    // The size is an exclusive upper bound: four spots give 0 to 3, and a draw of 2 picks kid3.
    const int drawn = world().random().Range(0, static_cast<int>(kids.size()));
    // An empty spot leaves the level without a child rather than failing.
    if (engine::GameObject* chosen = kids[static_cast<std::size_t>(drawn)].get()) chosen->SetActive(true);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidposition>();

namespace {
const engine::Registration<level::kidposition> registration;
}  // namespace
