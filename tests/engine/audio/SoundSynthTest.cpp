// Sounds rendered from recipes: the same recipe and seed give the same samples, envelopes shape
// the level, sweeps glide, filters take off what they should, loud stacks stay under full scale
// and a loop's ends meet without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

SynthRecipe OneLayer(SynthLayer layer, float length = 1.0f) {
    SynthRecipe recipe;
    recipe.length = length;
    recipe.sampleRate = 8000;
    recipe.layers = {layer};
    return recipe;
}

// The largest magnitude in [from, to) seconds.
float Peak(const std::vector<float>& s, float from, float to, int rate = 8000) {
    float peak = 0.0f;
    for (auto i = static_cast<std::size_t>(from * rate); i < std::min(s.size(), static_cast<std::size_t>(to * rate)); ++i) {
        peak = std::max(peak, std::abs(s[i]));
    }
    return peak;
}

// Zero crossings per second in [from, to): twice the pitch of a plain tone.
float Crossings(const std::vector<float>& s, float from, float to, int rate = 8000) {
    int n = 0;
    const auto a = static_cast<std::size_t>(from * rate);
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * rate));
    for (std::size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return static_cast<float>(n) / (to - from);
}

TEST(SoundSynth, TheSameRecipeAndSeedGiveTheSameSamples) {
    SynthLayer hiss;
    hiss.wave = SynthWave::Noise;
    hiss.lowpass = 2000.0f;
    const SynthRecipe recipe = OneLayer(hiss);
    EXPECT_EQ(Synthesize(recipe, 7), Synthesize(recipe, 7));
    EXPECT_NE(Synthesize(recipe, 7), Synthesize(recipe, 8)) << "each sound has its own noise";
    EXPECT_EQ(Synthesize(recipe, 7).size(), 8000u);
    EXPECT_NE(SeedOf("shotPistol"), SeedOf("shotRifle"));
}

TEST(SoundSynth, TheEnvelopeRisesDecaysHoldsAndReleases) {
    SynthLayer tone;
    tone.frequency = 400.0f;
    tone.gain = 0.8f;
    tone.attack = 0.1f;
    tone.decay = 0.1f;
    tone.sustain = 0.5f;
    tone.duration = 0.5f;
    tone.release = 0.2f;
    const auto s = Synthesize(OneLayer(tone), 1);
    EXPECT_LT(Peak(s, 0.0f, 0.02f), 0.2f) << "the attack starts from silence";
    EXPECT_NEAR(Peak(s, 0.09f, 0.11f), 0.8f, 0.05f) << "full level at the end of the attack";
    EXPECT_NEAR(Peak(s, 0.3f, 0.45f), 0.4f, 0.02f) << "held at the sustain level";
    EXPECT_NEAR(Peak(s, 0.6f, 0.61f), 0.2f, 0.03f) << "half way through the release";
    EXPECT_EQ(Peak(s, 0.71f, 1.0f), 0.0f) << "silent after the release";
}

TEST(SoundSynth, APitchSweepGlidesFromTheStartToTheEndFrequency) {
    SynthLayer sweep;
    sweep.frequency = 200.0f;
    sweep.frequencyEnd = 800.0f;
    sweep.duration = 1.0f;
    sweep.sustain = 1.0f;
    sweep.release = 0.0f;
    const auto s = Synthesize(OneLayer(sweep), 1);
    EXPECT_NEAR(Crossings(s, 0.0f, 0.1f) / 2.0f, 215.0f, 25.0f);
    EXPECT_NEAR(Crossings(s, 0.9f, 1.0f) / 2.0f, 750.0f, 60.0f);
}

TEST(SoundSynth, ALowPassQuietensHighTonesAndAHighPassLowOnes) {
    auto level = [](float frequency, float lowpass, float highpass) {
        SynthLayer tone;
        tone.frequency = frequency;
        tone.sustain = 1.0f;
        tone.lowpass = lowpass;
        tone.highpass = highpass;
        return Peak(Synthesize(OneLayer(tone), 1), 0.5f, 0.9f);
    };
    EXPECT_GT(level(100.0f, 500.0f, 0.0f), 0.35f);
    EXPECT_LT(level(3000.0f, 200.0f, 0.0f), 0.05f);
    EXPECT_GT(level(3000.0f, 0.0f, 500.0f), 0.35f);
    EXPECT_LT(level(50.0f, 0.0f, 2000.0f), 0.05f);
}

TEST(SoundSynth, StackedLayersStayUnderFullScaleAndNotesPlayInTurn) {
    SynthLayer loud;
    loud.wave = SynthWave::Square;
    loud.gain = 1.0f;
    loud.sustain = 1.0f;
    SynthRecipe recipe = OneLayer(loud);
    recipe.layers.push_back(loud);
    recipe.layers.push_back(loud);
    EXPECT_LE(Peak(Synthesize(recipe, 1), 0.0f, 1.0f), 0.98f + 1e-6f);

    SynthLayer melody;
    melody.sustain = 1.0f;
    melody.release = 0.0f;
    melody.notes = {{0.0f, 0.4f, 300.0f, 1.0f}, {0.5f, 0.4f, 900.0f, 1.0f}};
    const auto s = Synthesize(OneLayer(melody), 1);
    EXPECT_NEAR(Crossings(s, 0.05f, 0.35f) / 2.0f, 300.0f, 20.0f);
    EXPECT_EQ(Peak(s, 0.42f, 0.48f), 0.0f) << "the rest between the notes";
    EXPECT_NEAR(Crossings(s, 0.55f, 0.85f) / 2.0f, 900.0f, 40.0f);
}

TEST(SoundSynth, ALoopEndsWhereItStarts) {
    SynthLayer hum;
    hum.frequency = 123.0f;  // not a whole number of periods in the clip
    hum.sustain = 1.0f;
    hum.duration = 2.0f;
    hum.attack = 0.0f;
    SynthRecipe recipe = OneLayer(hum, 1.0f);
    recipe.loop = true;
    const auto s = Synthesize(recipe, 1);
    ASSERT_LT(s.size(), 8000u) << "the seam takes the tail";
    // The step from the last sample back to the first is no bigger than one between neighbours.
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest * 1.01f);
}

}  // namespace
}  // namespace engine
