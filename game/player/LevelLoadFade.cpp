// game/player/LevelLoadFade.cpp
#include "game/player/LevelLoadFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Ui.h"

namespace player {

// Drives the opacity of a full-screen image over time with a routine. StartFade writes colour,
// length and direction into the same fields that Describe exposes, then runs DoFade, which steps
// once a frame and hands each opacity to ApplyAlpha. Start launches a fade from those fields only
// if StartFade has not been called already.
void LevelLoadFade::Describe(engine::TypeBuilder<LevelLoadFade>& t) {
    t.Name("LevelLoadFade")
        .Field("fadeColor", &LevelLoadFade::fadeColor)
        .Field("fadeLength", &LevelLoadFade::fadeLength)
        .Field("fadeIn", &LevelLoadFade::fadeIn)
        .Field("fadeOnStart", &LevelLoadFade::fadeOnStart)
        .State("overlay", &LevelLoadFade::overlay)
        .State("alpha", &LevelLoadFade::alpha)
        .Op("DoFade", &LevelLoadFade::DoFade);
}

void LevelLoadFade::Start() {
    if (overlay.get() == nullptr) overlay = gameObject().GetComponent<engine::Image>();
    // A fade asked for before the first frame (StartFade right after spawning) is not restarted.
    if (fadeOnStart && !fadeStarted_) StartFade(fadeColor, fadeLength, fadeIn);
}

void LevelLoadFade::StartFade(const engine::Color& color, float seconds, bool fadeInVariant) {
    fadeColor = color;
    fadeLength = seconds;
    fadeIn = fadeInVariant;
    fadeStarted_ = true;
    // An earlier fade still running would write its own opacity to the same image each frame, so
    // it is stopped before the new one starts.
    StopRoutine("DoFade");
    StartRoutine("DoFade", DoFade());
}

void LevelLoadFade::ApplyAlpha(float value) {
    alpha = engine::math::Clamp01(value);
    // StartFade can come before Start has looked up the image, so the lookup is repeated here
    // while the reference is empty.
    if (overlay.get() == nullptr) overlay = gameObject().GetComponent<engine::Image>();
    if (engine::Image* image = overlay.get()) {
        image->color = fadeColor;
        // The colour's own alpha is the ceiling: a fadeColor alpha of 0.5 at opacity 0.5 draws at
        // 0.25.
        image->color.a = fadeColor.a * alpha;
    }
}

engine::Routine LevelLoadFade::DoFade() {
    // Opacity follows the scaled clock, so a paused game holds the fade where it is.
    const float length = fadeLength;
    float elapsed = 0.0f;
    ApplyAlpha(fadeIn ? 1.0f : 0.0f);
    // A length of zero or less skips the loop, so the division below never sees zero and the final
    // opacity is set at once.
    while (elapsed < length) {
        co_await engine::NextFrame();
        elapsed += world().time().deltaTime;
        const float progress = engine::math::Clamp01(elapsed / length);
        // With a length of 2.5 and 1.0 elapsed, progress is 0.4: opacity 0.6 when fading in, 0.4
        // when fading out.
        ApplyAlpha(fadeIn ? 1.0f - progress : progress);
    }
    ApplyAlpha(fadeIn ? 0.0f : 1.0f);
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::LevelLoadFade>();
namespace { const engine::Registration<player::LevelLoadFade> registration; }
