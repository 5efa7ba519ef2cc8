/*
 * Turns a JSON file of sound recipes into rendered audio clips. LoadSoundBank walks the "sounds"
 * list; for each entry RecipeOf and LayerOf check the keys and ranges and fill a SynthRecipe, and
 * Rendered synthesizes the samples or takes them from a process-wide cache. The checking helpers
 * report a problem by throwing BankError, which LoadSoundBank turns into the ContentError it
 * returns. Clips are handed to AudioClips only after the whole file has passed.
 */
#include "engine/io/SoundBank.h"

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Assets.h"

namespace engine::io {

namespace {

using Json = nlohmann::json;

// Carries only the place inside the bank, such as "Rain.layers[0].gain"; LoadSoundBank adds the
// file name when it catches it.
struct BankError {
    std::string where;
    std::string message;
};

[[noreturn]] void Bad(std::string where, std::string message) { throw BankError{std::move(where), std::move(message)}; }

// Both limits are allowed values. The fallback is returned as it is, without the range test.
float Number(const Json& object, const char* key, float fallback, float lo, float hi, const std::string& where) {
    if (!object.contains(key)) return fallback;
    const Json& v = object[key];
    if (!v.is_number()) Bad(where + "." + key, "expected a number");
    const double d = v.get<double>();
    // The test is made on the double, before rounding to float: 120.000001 is refused for a limit
    // of 120 although it would round to 120 as a float. NaN fails neither comparison, so isfinite
    // has to catch it.
    if (!std::isfinite(d) || d < lo || d > hi) Bad(where + "." + key, fmt::format("expected a number from {} to {}", lo, hi));
    return static_cast<float>(d);
}

void CheckKeys(const Json& object, const std::set<std::string>& known, const std::string& where) {
    if (!object.is_object()) Bad(where, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) Bad(where + "." + it.key(), "unknown key");
    }
}

SynthWave WaveOf(const Json& layer, const std::string& where) {
    if (!layer.contains("wave")) return SynthWave::Sine;
    const Json& w = layer["wave"];
    const std::string name = w.is_string() ? w.get<std::string>() : "";
    if (name == "sine") return SynthWave::Sine;
    if (name == "square") return SynthWave::Square;
    if (name == "saw") return SynthWave::Saw;
    if (name == "triangle") return SynthWave::Triangle;
    if (name == "noise") return SynthWave::Noise;
    Bad(where + ".wave", "expected sine, square, saw, triangle or noise");
}

constexpr float kMaxSeconds = 120.0f;
constexpr float kMaxHz = 20000.0f;

SynthLayer LayerOf(const Json& j, const std::string& where) {
    // A key missing from this list is refused before it is read, so a new layer setting needs an
    // entry here as well as a read below.
    CheckKeys(j, {"wave", "start", "duration", "frequency", "frequencyEnd", "gain", "attack", "decay", "sustain",
                  "release", "lowpass", "highpass", "drive", "vibratoRate", "vibratoDepth", "tremoloRate",
                  "tremoloDepth", "notes"},
              where);
    SynthLayer layer;
    layer.wave = WaveOf(j, where);
    // The member's own default is passed as the fallback, here and in the reads that follow, so an
    // absent key leaves SynthLayer's default in place.
    layer.start = Number(j, "start", layer.start, 0.0f, kMaxSeconds, where);
    layer.duration = Number(j, "duration", layer.duration, 0.0f, kMaxSeconds, where);
    layer.frequency = Number(j, "frequency", layer.frequency, 0.0f, kMaxHz, where);
    layer.frequencyEnd = Number(j, "frequencyEnd", layer.frequencyEnd, 0.0f, kMaxHz, where);
    layer.gain = Number(j, "gain", layer.gain, 0.0f, 4.0f, where);
    layer.attack = Number(j, "attack", layer.attack, 0.0f, kMaxSeconds, where);
    layer.decay = Number(j, "decay", layer.decay, 0.0f, kMaxSeconds, where);
    layer.sustain = Number(j, "sustain", layer.sustain, 0.0f, 1.0f, where);
    layer.release = Number(j, "release", layer.release, 0.0f, kMaxSeconds, where);
    layer.lowpass = Number(j, "lowpass", layer.lowpass, 0.0f, kMaxHz, where);
    layer.highpass = Number(j, "highpass", layer.highpass, 0.0f, kMaxHz, where);
    layer.drive = Number(j, "drive", layer.drive, 0.0f, 100.0f, where);
    layer.vibratoRate = Number(j, "vibratoRate", layer.vibratoRate, 0.0f, 100.0f, where);
    layer.vibratoDepth = Number(j, "vibratoDepth", layer.vibratoDepth, 0.0f, 1.0f, where);
    layer.tremoloRate = Number(j, "tremoloRate", layer.tremoloRate, 0.0f, 100.0f, where);
    layer.tremoloDepth = Number(j, "tremoloDepth", layer.tremoloDepth, 0.0f, 1.0f, where);
    if (j.contains("notes")) {
        if (!j["notes"].is_array()) Bad(where + ".notes", "expected a list of notes");
        for (std::size_t i = 0; i < j["notes"].size(); ++i) {
            // The index goes into the place, so an error in the third note of the first layer
            // reads "Rain.layers[0].notes[2].gain".
            const std::string at = fmt::format("{}.notes[{}]", where, i);
            const Json& n = j["notes"][i];
            CheckKeys(n, {"start", "duration", "frequency", "gain"}, at);
            SynthNote note;
            note.start = Number(n, "start", note.start, 0.0f, kMaxSeconds, at);
            note.duration = Number(n, "duration", note.duration, 0.0f, kMaxSeconds, at);
            note.frequency = Number(n, "frequency", note.frequency, 0.0f, kMaxHz, at);
            note.gain = Number(n, "gain", note.gain, 0.0f, 4.0f, at);
            layer.notes.push_back(note);
        }
    }
    return layer;
}

SynthRecipe RecipeOf(const Json& j, const std::string& where) {
    // "name" is listed although it is not read here: the object is the whole sound entry, and
    // LoadSoundBank has already taken its name.
    CheckKeys(j, {"name", "length", "sampleRate", "gain", "loop", "layers"}, where);
    SynthRecipe recipe;
    recipe.length = Number(j, "length", recipe.length, 0.0f, kMaxSeconds, where);
    // The rate passes through float without loss, since a float holds whole numbers up to 16777216
    // exactly. The cast drops a fraction: 22050.5 becomes 22050.
    recipe.sampleRate = static_cast<int>(Number(j, "sampleRate", static_cast<float>(recipe.sampleRate), 8000.0f, 48000.0f, where));
    recipe.gain = Number(j, "gain", recipe.gain, 0.0f, 4.0f, where);
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) Bad(where + ".loop", "expected true or false");
        recipe.loop = j["loop"].get<bool>();
    }
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty()) {
        Bad(where + ".layers", "a sound needs a list of one or more layers");
    }
    for (std::size_t i = 0; i < j["layers"].size(); ++i) {
        recipe.layers.push_back(LayerOf(j["layers"][i], fmt::format("{}.layers[{}]", where, i)));
    }
    return recipe;
}

// Samples already rendered in this process, by the recipe's text and name (tests and tools load
// the content many times; the sounds are the same each time).
std::vector<float> Rendered(const std::string& name, const std::string& text, const SynthRecipe& recipe) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::vector<float>> cache;
    // The lock is held while a sound is synthesized, so two threads asking for the same sound
    // render it once; requests for other sounds wait meanwhile.
    const std::lock_guard lock(mutex);
    // The name belongs to the key because it also gives the seed, so the samples depend on it as
    // well as on the recipe.
    auto key = std::make_pair(name, text);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(std::move(key), Synthesize(recipe, SeedOf(name))).first;
    // The caller gets a copy, so moving the samples into a clip leaves the cache intact.
    return it->second;
}

}  // namespace

std::optional<ContentError> LoadSoundBank(const std::filesystem::path& file) {
    // A missing bank is not an error; it adds no clips.
    if (!std::filesystem::exists(file)) return std::nullopt;
    // Clips are gathered here first, so an error in a later sound leaves AudioClips as it was.
    std::vector<AudioClip> clips;
    try {
        std::ifstream in(file, std::ios::binary);
        Json j;
        try {
            j = Json::parse(in);
        } catch (const Json::exception& e) {
            // Thrown from inside the inner handler, this reaches the outer BankError handler, so
            // syntax errors leave by the same way as bad recipes.
            Bad("", fmt::format("not valid JSON: {}", e.what()));
        }
        if (!j.is_object() || !j.contains("sounds") || !j["sounds"].is_array()) {
            Bad("", "a sound bank is {\"sounds\": [{\"name\", \"layers\", ...}, ...]}");
        }
        std::set<std::string> seen;
        for (std::size_t i = 0; i < j["sounds"].size(); ++i) {
            const Json& s = j["sounds"][i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
                // Without a usable name the entry can only be pointed at by its index; later
                // errors use the name.
                Bad(fmt::format("sounds[{}]", i), "each sound needs a \"name\"");
            }
            const std::string name = s["name"].get<std::string>();
            // Names are compared within this file only, since the set lives for one call.
            if (!seen.insert(name).second) Bad(name, "a second recipe of the same name");
            const SynthRecipe recipe = RecipeOf(s, name);
            AudioClip clip;
            clip.name = name;
            // A default rate skips the range test in Number, so the clamp is what holds it to the
            // limits; it also keeps the divisor below from being zero.
            clip.frequency = std::clamp(recipe.sampleRate, 8000, 48000);
            clip.samples = Rendered(name, s.dump(), recipe);
            // The length follows from the samples actually rendered, not from the recipe's
            // "length": 11025 samples at 22050 a second give 0.5 seconds.
            clip.length = static_cast<float>(static_cast<double>(clip.samples.size()) / clip.frequency);
            clips.push_back(std::move(clip));
        }
    } catch (const BankError& e) {
        return ContentError{file.string(), "", e.where, e.message};
    } catch (const Json::exception& e) {
        return ContentError{file.string(), "", "", e.what()};
    }
    // Nothing is added until the loop above has accepted every sound.
    for (AudioClip& clip : clips) AudioClips::Add(std::move(clip));
    return std::nullopt;
}

}  // namespace engine::io
