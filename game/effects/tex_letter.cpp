// game/effects/tex_letter.cpp
#include "game/effects/tex_letter.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void tex_letter::Describe(engine::TypeBuilder<tex_letter>& t) {
    t.Name("tex_letter")
        .Unbuilt("Start")
        .Field("tex", &tex_letter::tex)
        .State("name", &tex_letter::name)
        .State("pos", &tex_letter::pos)
        .State("rand", &tex_letter::rand)
        .State("t", &tex_letter::t);
}

void tex_letter::Start() {
    // Delay the particles, shift, pick the letter texture and bobbing speed.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::tex_letter>();

namespace {
const engine::Registration<effects::tex_letter> registration;
}  // namespace
