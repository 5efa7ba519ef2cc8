#include "game/weapons/OrvObjectPool.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace weapons {

engine::Ref<OrvObjectPool> OrvObjectPool::instance;

void OrvObjectPool::Describe(engine::TypeBuilder<OrvObjectPool>& t) {
    t.Name("OrvObjectPool")
        .Field("FPSWalkerCapsule", &OrvObjectPool::FPSWalkerCapsule)
        .Field("myTransform", &OrvObjectPool::myTransform)
        .Field("objRegistry", &OrvObjectPool::objRegistry);
}

void OrvObjectPool::Awake() {
    // Becomes the pool every weapon, effect and pickup of this level reaches.
}

void OrvObjectPool::Start() {
    // Finds the player's capsule and makes every entry's inactive copies under the pool.
}

engine::GameObject* OrvObjectPool::SpawnPooledObj(int /*objRegIndex*/, engine::Vec3 /*spawnPosition*/,
                                                  engine::Quat /*spawnRotation*/) {
    // Hands out the entry's next copy, activated at the given place.
    return nullptr;
}

engine::GameObject* OrvObjectPool::RecyclePooledObj(int /*objRegIndex*/, engine::GameObject* /*obj*/) {
    // Puts one of the entry's copies back under the pool, inactive.
    return nullptr;
}

namespace {
const bool statics = (engine::Statics::OnReset([] { OrvObjectPool::instance = nullptr; }), true);
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::OrvObjectPool>();
namespace { const engine::Registration<weapons::OrvObjectPool> registration; }
