// engine/audio/SoundSynth.h: sounds made from small recipes instead of recorded files. A recipe
// is a stack of layers (a wave or noise with a pitch sweep, an envelope, filters and drive, or a
// row of notes); the synthesiser renders it into mono samples. Rendering is deterministic: the
// same recipe and seed give the same samples on every run and machine (noise comes from the
// recipe's own generator, never from the game's random numbers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The shape of a layer's oscillator.
enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

/// One note of a layer's melody: its start, length and pitch.
struct SynthNote {
    float start = 0.0f;      ///< seconds from the layer's start
    float duration = 0.25f;  ///< seconds
    float frequency = 440.0f;  ///< Hz
    float gain = 1.0f;       ///< 0..1, on top of the layer's gain
};

/// One layer of a sound.
struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    float start = 0.0f;          ///< seconds from the sound's start
    float duration = 0.5f;       ///< seconds the layer sounds (without notes)
    float frequency = 440.0f;    ///< Hz at the start (ignored by noise)
    float frequencyEnd = 0.0f;   ///< Hz at the end; 0 keeps `frequency`
    float gain = 0.5f;           ///< peak amplitude, 0..1
    float attack = 0.005f;       ///< seconds to full level
    float decay = 0.1f;          ///< seconds from full level down to `sustain`
    float sustain = 0.0f;        ///< level held after the decay, 0..1
    float release = 0.05f;       ///< seconds to silence at the end of the duration (or note)
    float lowpass = 0.0f;        ///< cut-off in Hz of a one-pole low-pass; 0 = none
    float highpass = 0.0f;       ///< cut-off in Hz of a one-pole high-pass; 0 = none
    float drive = 0.0f;          ///< soft clipping amount, 0 = clean
    float vibratoRate = 0.0f;    ///< Hz of a pitch wobble
    float vibratoDepth = 0.0f;   ///< its depth as a fraction of the pitch (0.02 = 2 %)
    float tremoloRate = 0.0f;    ///< Hz of a level wobble
    float tremoloDepth = 0.0f;   ///< its depth, 0..1
    std::vector<SynthNote> notes;  ///< when set, the layer plays these instead of one tone
};

/// A whole sound.
struct SynthRecipe {
    float length = 0.5f;             ///< seconds of samples
    int sampleRate = 22050;          ///< samples per second
    float gain = 1.0f;               ///< applied to the sum of the layers
    bool loop = false;               ///< fades the ends into each other so the loop has no click
    std::vector<SynthLayer> layers;
};

/// Renders a recipe into mono samples in [-1, 1] (length × sampleRate of them). `seed` seeds
/// the noise; give each sound its own (SeedOf of its name).
std::vector<float> Synthesize(const SynthRecipe& recipe, std::uint64_t seed);

/// A seed from a sound's name (FNV-1a), so every sound has its own noise.
std::uint64_t SeedOf(const std::string& name);

}  // namespace engine
