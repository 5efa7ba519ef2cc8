// game/level/pageposition.cpp
#include "game/level/pageposition.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void pageposition::Describe(engine::TypeBuilder<pageposition>& t) {
    t.Name("pageposition")
        .Unbuilt("Start");
}

void pageposition::Start() {
    // Move the page to one of its three spots, drawn uniformly, lying flat.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::pageposition>();

namespace {
const engine::Registration<level::pageposition> registration;
}  // namespace
