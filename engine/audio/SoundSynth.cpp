/*
 * Renders a recipe of layers into one channel of samples. Synthesize sums each layer, or each of
 * its notes, into one buffer through RenderVoice, then applies the recipe's gain, lowers the level
 * if the peak is too high and closes the loop seam, in that order. All voices share one noise
 * generator, so adding or reordering a noise voice changes the noise of those after it. SeedOf
 * derives a repeatable seed from a name.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The loop seam: the last this-many seconds are faded into the first.
constexpr double kLoopFade = 0.05;

// xorshift64*: small, fast and the same everywhere.
class NoiseSource {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 is swapped for a fixed
    // nonzero value.
    explicit NoiseSource(std::uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}
    /// A uniform value in [-1, 1).
    double Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
        // The top 53 bits fit a double exactly; scaling by 2 / 2^53 gives 0 up to just below 2,
        // and subtracting 1 centres that on 0.
        return static_cast<double>(bits >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    std::uint64_t state_;
};

// The level of an attack-decay-sustain-release envelope `t` seconds into a voice that is held
// for `held` seconds.
double Envelope(const SynthLayer& layer, double t, double held) {
    const double attack = std::max(0.0, static_cast<double>(layer.attack));
    const double decay = std::max(0.0, static_cast<double>(layer.decay));
    const double sustain = std::clamp(static_cast<double>(layer.sustain), 0.0, 1.0);
    auto level = [&](double at) {
        if (at < attack) return attack > 0.0 ? at / attack : 1.0;
        // With no decay this branch is never taken, so nothing divides by 0. Attack 0.1, decay 0.2
        // and sustain 0.5 give 1 - 0.5 * 0.1 / 0.2 = 0.75 at 0.2 s.
        if (at < attack + decay) return 1.0 - (1.0 - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < held) return level(t);
    const double release = std::max(0.0, static_cast<double>(layer.release));
    if (release <= 0.0) return 0.0;
    const double left = 1.0 - (t - held) / release;
    // The release falls from the level reached when the hold ended: with attack 0.1 and held 0.05
    // it starts at 0.5, not at the sustain level.
    return left > 0.0 ? level(held) * left : 0.0;
}

double Oscillator(SynthWave wave, double phase, NoiseSource& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case SynthWave::Sine:
            return std::sin(kTwoPi * frac);
        case SynthWave::Square:
            return frac < 0.5 ? 1.0 : -1.0;
        case SynthWave::Saw:
            return 2.0 * frac - 1.0;
        case SynthWave::Triangle:
            return 1.0 - 4.0 * std::abs(frac - 0.5);
        case SynthWave::Noise:
            return noise.Next();
    }
    return 0.0;
}

// The one-pole filter coefficient for a cut-off frequency.
double PoleOf(double cutoff, int sampleRate) {
    return 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
}

// Adds one voice of a layer (the whole layer, or one of its notes) into `out`.
void RenderVoice(const SynthLayer& layer, double start, double held, double frequency, double gain,
                 int sampleRate, NoiseSource& noise, std::vector<float>& out) {
    const double release = std::max(0.0, static_cast<double>(layer.release));
    const auto first = static_cast<std::ptrdiff_t>(std::llround(start * sampleRate));
    const auto count = static_cast<std::ptrdiff_t>(std::llround((held + release) * sampleRate));
    // Notes keep the layer's glide as a ratio: a layer going from 400 to 200 makes a note at 600
    // end at 300.
    const double endFrequency = layer.frequencyEnd > 0.0f ? layer.frequencyEnd * (frequency / layer.frequency) : frequency;
    const double lowPole = layer.lowpass > 0.0f ? PoleOf(layer.lowpass, sampleRate) : 0.0;
    const double highPole = layer.highpass > 0.0f ? PoleOf(layer.highpass, sampleRate) : 0.0;
    const double drive = std::max(0.0, static_cast<double>(layer.drive));
    const double driveNorm = drive > 0.0 ? 1.0 / std::tanh(1.0 + drive) : 1.0;
    const bool glides = layer.wave != SynthWave::Noise && frequency > 0.0 && endFrequency > 0.0 && endFrequency != frequency;
    double phase = 0.0;
    double low = 0.0;
    double highBase = 0.0;
    const double size = static_cast<double>(out.size());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        // A voice placed before the buffer skips these samples without advancing its phase or
        // drawing noise, though its envelope time runs on.
        if (at < 0) continue;
        if (static_cast<double>(at) >= size) break;
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch glides exponentially over the held part, then stays.
        const double sweep = held > 0.0 ? std::min(t / held, 1.0) : 1.0;
        // Equal times cover equal ratios: a glide from 400 to 100 passes 200 halfway.
        double f = glides ? frequency * std::pow(endFrequency / frequency, sweep) : frequency;
        if (layer.vibratoRate > 0.0f) f *= 1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
        double x = Oscillator(layer.wave, phase, noise);
        // Summing the phase step by step keeps the waveform continuous while f changes; computing
        // it as f times t would make it jump.
        phase += f / sampleRate;
        if (lowPole > 0.0) {
            low += lowPole * (x - low);
            x = low;
        }
        if (highPole > 0.0) {
            highBase += highPole * (x - highBase);
            x -= highBase;
        }
        if (drive > 0.0) x = std::tanh(x * (1.0 + drive)) * driveNorm;
        double level = Envelope(layer, t, held) * gain;
        if (layer.tremoloRate > 0.0f) {
            // Swings the level between 1 and 1 - tremoloDepth: depth 0.5 starts at 0.75 and moves
            // between 1 and 0.5.
            level *= 1.0 - layer.tremoloDepth * 0.5 * (1.0 + std::sin(kTwoPi * layer.tremoloRate * t));
        }
        out[static_cast<std::size_t>(at)] += static_cast<float>(x * level);
    }
}

}  // namespace

std::vector<float> Synthesize(const SynthRecipe& recipe, std::uint64_t seed) {
    const int rate = std::clamp(recipe.sampleRate, 8000, 48000);
    const auto total = static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(recipe.length) * rate)));
    std::vector<float> out(total, 0.0f);
    NoiseSource noise(seed);
    for (const SynthLayer& layer : recipe.layers) {
        if (layer.notes.empty()) {
            RenderVoice(layer, layer.start, layer.duration, layer.frequency, layer.gain, rate, noise, out);
            continue;
        }
        for (const SynthNote& note : layer.notes) {
            RenderVoice(layer, layer.start + note.start, note.duration, note.frequency, layer.gain * note.gain, rate,
                        noise, out);
        }
    }
    const float gain = recipe.gain;
    float peak = 0.0f;
    for (float& s : out) {
        s *= gain;
        peak = std::max(peak, std::abs(s));
    }
    // Layers that add up past full scale are brought back under it rather than clipped.
    if (peak > 0.98f) {
        const float scale = 0.98f / peak;
        for (float& s : out) s *= scale;
    }
    if (recipe.loop) {
        // The cap at a quarter keeps head and tail apart in short sounds; under 4 samples there is
        // no fade. One second at 48000 Hz fades 2400 samples and returns 45600, so a loop comes
        // out shorter than its recipe's length.
        const auto fade = std::min(out.size() / 4, static_cast<std::size_t>(kLoopFade * rate));
        if (fade > 0) {
            // The tail fades into the head, and the tail itself goes: the last sample then runs
            // straight into the first.
            const std::size_t tail = out.size() - fade;
            for (std::size_t j = 0; j < fade; ++j) {
                const float w = static_cast<float>(j) / static_cast<float>(fade);
                // At j = 0 all the weight is on out[tail], the sample that followed the new last
                // one before the cut.
                out[j] = out[j] * w + out[tail + j] * (1.0f - w);
            }
            out.resize(tail);
        }
    }
    return out;
}

std::uint64_t SeedOf(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : name) {
        // This is FNV-1a: xor first, then multiply. The cast keeps bytes above 127 from being
        // sign-extended, so the seed does not depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace engine
