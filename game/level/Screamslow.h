// game/level/Screamslow.h: a scream whose pitch follows the time scale, so it slows down with
// bullet time; lives 10 s.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class Screamslow : public engine::Behaviour {
public:
    /// The audio source on this object, taken at start.
    engine::Ref<engine::AudioSource> otherfx;

    /// Takes the source and starts its 10 s life.
    void Start() override;
    /// Keeps the source's pitch at the current time scale.
    void Update() override;

    /// Waits 10 s and destroys the object.
    engine::Routine destroyselff();

    static void Describe(engine::TypeBuilder<Screamslow>& t);
};

}  // namespace level
