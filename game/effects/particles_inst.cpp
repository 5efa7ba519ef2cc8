// game/effects/particles_inst.cpp
#include "game/effects/particles_inst.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void particles_inst::Describe(engine::TypeBuilder<particles_inst>& t) {
    t.Name("particles_inst")
        .Field("particle1", &particles_inst::particle1)
        .Field("particle2", &particles_inst::particle2)
        .Field("particle3", &particles_inst::particle3)
        .State("t1", &particles_inst::t1)
        .State("t2", &particles_inst::t2)
        .State("t3", &particles_inst::t3);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::particles_inst>();

namespace {
const engine::Registration<effects::particles_inst> registration;
}  // namespace
