// game/level/flydistance.h: makes a flying enemy drift up and down: its agent's height follows
// noise.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class flydistance : public engine::Behaviour {
public:
    /// Lowest height above the navigation surface, metres.
    float minflydistance = -0.05f;
    /// Highest height above the navigation surface, metres.
    float maxflydistance = 5.0f;

    /// Draws the noise seed.
    void Start() override;
    /// Sets the navigation agent's height above the surface to the noisy level (no agent: nothing).
    void Update() override;

    static void Describe(engine::TypeBuilder<flydistance>& t);

private:
    float random = 0.0f;  // Noise seed drawn at start, 0..65535.
};

}  // namespace level
