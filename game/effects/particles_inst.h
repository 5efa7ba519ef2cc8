// game/effects/particles_inst.h: the spark emitter: spawns three kinds of sparks around itself at
// 0.4, 0.45 and 0.35 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class particles_inst : public engine::Behaviour {
public:
    /// First spark template, every 0.4 s.
    engine::Ref<engine::GameObject> particle1;
    /// Second spark template, every 0.45 s.
    engine::Ref<engine::GameObject> particle2;
    /// Third spark template, every 0.35 s.
    engine::Ref<engine::GameObject> particle3;

    /// Spawns each kind of spark when its time has come.
    void Update() override;

    static void Describe(engine::TypeBuilder<particles_inst>& t);

private:
    float t1 = 0.0f;  // Timer of the first spark, seconds.
    float t2 = 0.0f;  // Timer of the second spark, seconds.
    float t3 = 0.0f;  // Timer of the third spark, seconds.
};

}  // namespace effects
