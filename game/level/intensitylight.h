// game/level/intensitylight.h: a lamp whose brightness drifts with noise between two intensities.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class intensitylight : public engine::Behaviour {
public:
    /// Lowest light intensity.
    float minIntensity = 0.25f;
    /// Highest light intensity.
    float maxIntensity = 0.5f;

    /// Draws the noise seed.
    void Start() override;
    /// Sets the light on this object to the noisy level between the two intensities.
    void Update() override;

    static void Describe(engine::TypeBuilder<intensitylight>& t);

private:
    float random = 0.0f;  // Noise seed drawn at start, 0..65535.
};

}  // namespace level
