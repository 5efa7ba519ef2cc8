// engine/core/Time.h: the clocks of one world. The world writes them at the start of each
// frame; game code reads them and writes timeScale and fixedDeltaTime.
#pragma once

#include <cstdint>

namespace engine {

/// The clocks game code reads. Seconds throughout.
struct Time {
    /// Scaled length of this frame; 0 while timeScale is 0; equals fixedDeltaTime inside
    /// physics-step callbacks.
    float deltaTime = 0.0f;
    /// A smoothed deltaTime, also scaled (exactly 0 while timeScale is 0).
    float smoothDeltaTime = 0.0f;
    /// Real length of this frame, not scaled.
    float unscaledDeltaTime = 0.0f;
    /// Length of one physics step in scaled time (writable; bullet time shortens it).
    float fixedDeltaTime = 0.02f;
    /// Global scale of game time: 0 pauses, below 1 slows (writable).
    float timeScale = 1.0f;
    /// The most game time one frame makes: a longer real frame is cut to this before the time
    /// scale applies, and the scaled frame time is cut to it too. Physics runs every step of
    /// the game time a frame makes, so a frame runs at most maximumDeltaTime / fixedDeltaTime
    /// steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Scaled seconds since the world started ("now"); never reset by scene loads.
    double timeAsDouble = 0.0;
    /// Scaled seconds since the active scene loaded.
    double timeSinceLevelLoadAsDouble = 0.0;
    /// Real seconds since the world started.
    double unscaledTime = 0.0;
    /// The audio clock: real seconds of audio output, independent of timeScale.
    double dspTime = 0.0;
    /// Frames run so far (1 during the first frame).
    std::uint64_t frameCount = 0;

    /// "now" in single precision, as game timestamps use it.
    float time() const { return static_cast<float>(timeAsDouble); }
    /// Scaled seconds since the active scene loaded, in single precision.
    float timeSinceLevelLoad() const { return static_cast<float>(timeSinceLevelLoadAsDouble); }
};

}  // namespace engine
