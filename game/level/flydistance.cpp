// game/level/flydistance.cpp
#include "game/level/flydistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/level/AtmosphereNoise.h"

namespace level {

// Varies the height offset of the navigation agent on its object every frame, using a noise seed
// drawn once at Start and the two distance fields as limits.
void flydistance::Describe(engine::TypeBuilder<flydistance>& t) {
    t.Name("flydistance")
        .Field("minflydistance", &flydistance::minflydistance)
        .Field("maxflydistance", &flydistance::maxflydistance)
        .State("random", &flydistance::random);
}

// The seed is kept for the component's life; drawing it anew each frame would break the continuity
// of the noise.
void flydistance::Start() { random = DrawNoiseSeed(); }

void flydistance::Update() {
    if (engine::NavMeshAgent* agent = gameObject().GetComponent<engine::NavMeshAgent>()) {
        agent->baseOffset = NoiseLevel(random, minflydistance, maxflydistance);
    }
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::flydistance>();

namespace {
const engine::Registration<level::flydistance> registration;
}  // namespace
