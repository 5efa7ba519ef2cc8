// game/level/thunder.h: a lightning light: switched on every 60 s, off again as soon as its noisy
// intensity drops below the flash threshold of 6.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class thunder : public engine::Behaviour {
public:
    /// Intensity at or above which the light stays on (a flash).
    static constexpr float kFlashThreshold = 6.0f;
    /// Seconds between two chances of a flash.
    static constexpr float kFlashInterval = 60.0f;

    /// Lowest light intensity.
    float minIntensity = 0.25f;
    /// Highest light intensity.
    float maxIntensity = 0.5f;

    /// Draws the noise seed and starts the 60 s flashes.
    void Start() override;
    /// Sets the noisy intensity; a light below the flash threshold goes off.
    void Update() override;

    /// Every 60 s enables the light, for ever.
    engine::Routine lightflick();

    static void Describe(engine::TypeBuilder<thunder>& t);

private:
    float random = 0.0f;  // Noise seed drawn at start, 0..65535.
};

}  // namespace level
