// game/level/TovinPosition.cpp
#include "game/level/TovinPosition.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/progress/UIStatic.h"

namespace level {

void TovinPosition::Describe(engine::TypeBuilder<TovinPosition>& t) {
    t.Name("TovinPosition")
        .Field("Tovin", &TovinPosition::Tovin)
        .State("index", &TovinPosition::index);
}

void TovinPosition::Start() {
    const int count = static_cast<int>(Tovin.size());
    index = world().random().Range(0, count);
    if (count == 0) return;
    // Level 1 always has Tovin at the second spot; a list with one spot uses that one.
    const int chosen = progress::UIStatic::intoLevel == 1 ? (count >= 2 ? 1 : 0) : index;
    if (engine::GameObject* spot = Tovin[static_cast<std::size_t>(chosen)].get()) spot->SetActive(true);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::TovinPosition>();

namespace {
const engine::Registration<level::TovinPosition> registration;
}  // namespace
