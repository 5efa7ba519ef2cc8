// game/effects/lines_creator.cpp
#include "game/effects/lines_creator.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void lines_creator::Describe(engine::TypeBuilder<lines_creator>& t) {
    t.Name("lines_creator")
        .Unbuilt("Start")
        .Field("lines", &lines_creator::lines)
        .Field("unfocused_lines", &lines_creator::unfocused_lines)
        .Field("unfocused_lines_2", &lines_creator::unfocused_lines_2)
        .Field("transparent", &lines_creator::transparent)
        .Field("lf", &lines_creator::lf)
        .State("text", &lines_creator::text)
        .State("t", &lines_creator::t)
        .Field("delay", &lines_creator::delay)
        .State("created", &lines_creator::created)
        .Op("Create", &lines_creator::Create).Unbuilt();
}

void lines_creator::Start() {
    // Find the child "text" and flatten it.
}

void lines_creator::Create() {
    // Spawn the line copies, named after their templates, and the backdrop.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::lines_creator>();

namespace {
const engine::Registration<effects::lines_creator> registration;
}  // namespace
