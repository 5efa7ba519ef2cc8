// game/frontend/Music.h: the menu's background music, kept alive across the menu scenes until the
// loading scene is reached; also the rate-this-app button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class Music : public engine::Behaviour {
public:
    /// Comes alive before the music's own audio source, so a second copy is switched off before
    /// its source can start playing.
    static constexpr int kExecutionOrder = -1000;

    /// The music object currently kept alive (empty once it is destroyed).
    static engine::Ref<engine::GameObject> music;

    /// Keeps the first music object alive across scene loads; a later one removes itself.
    void Awake() override;
    /// Removes the music once the loading scene is active.
    void Update() override;

    /// Opens the app's store page.
    void Rate();

    static void Describe(engine::TypeBuilder<Music>& t);
};

}  // namespace frontend
