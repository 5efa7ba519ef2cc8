// game/player/LevelLoadFade.h: the full-screen fade overlay. A copy spawned on death or restart
// fades the screen to black by itself (the fade-out variant); the fade-in variant clears it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine {
template <class T> class TypeBuilder;
class Image;
}  // namespace engine

namespace player {

class LevelLoadFade : public engine::Behaviour {
public:
    /// Colour the screen fades to (or from, when fading in).
    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Length of the fade, seconds of scaled time.
    float fadeLength = 2.5f;
    /// False: fade from clear to fadeColor (fade-out); true: from fadeColor to clear.
    bool fadeIn = false;
    /// A spawned copy starts its fade by itself.
    bool fadeOnStart = true;
    /// The full-screen image tinted by the fade; found on the same object at start when unset.
    engine::Ref<engine::Image> overlay;
    /// Opacity of the overlay now, 0..1.
    float alpha = 0.0f;

    /// Finds the overlay and, with fadeOnStart, starts the fade.
    void Start() override;
    /// Fades the overlay over fadeLength seconds as fadeIn says.
    engine::Routine DoFade();
    /// Starts a fade to (fadeIn false) or from (true) a colour over a number of seconds.
    void StartFade(const engine::Color& color, float seconds, bool fadeInVariant);

    static void Describe(engine::TypeBuilder<LevelLoadFade>& t);

private:
    /// Sets the opacity (clamped to 0..1) and tints the overlay with fadeColor at that opacity.
    void ApplyAlpha(float value);

    bool fadeStarted_ = false;
};

}  // namespace player
