// game/npc/WarmupText.h: the warm-up display before the first wave: the countdown, the wave
// start mark, the final-wave mark, its fade-out and a brief blink.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace npc {

class WarmupText : public engine::Behaviour {
public:
    /// Seconds left before the wave starts (goes below 0 while the start is shown).
    float countDown = 0.0f;
    /// The wave has started.
    bool marked = false;
    /// The final wave is over.
    bool isFinal = false;
    /// The display is fading out.
    bool fading = false;
    /// The display is shown.
    bool shown = true;

    /// Shows that the wave has started.
    void Mark();
    /// Shows that the final wave is over.
    void MarkFinal();
    /// Starts fading the display out.
    void StartFading();
    /// Hides the display.
    void Hide();
    /// Shows the display again.
    void Show();

    /// Seconds the fade-out lasts.
    float fadeTime = 1.0f;
    /// Opacity 0..1 of the display.
    float alpha = 1.0f;

    /// Writes the countdown (or the start or final mark) into the display's text, and fades it.
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<WarmupText>& t);
};

}  // namespace npc
