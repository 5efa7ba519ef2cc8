// The sound bank: recipes become the samples of their clips, a bad recipe is one clear error that
// changes nothing, and the game's own sounds are the same samples on every run (hashed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "engine/core/Assets.h"
#include "engine/io/SoundBank.h"

namespace engine::io::test {
namespace {

// FNV-1a over the samples as 16-bit values, which is how the output hears them.
std::uint64_t HashOf(const std::vector<float>& samples) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const float s : samples) {
        // Clamping comes first because a sample of 1.5 would scale to about 49150, outside 16
        // bits. In range, 0.5 scales to 16383.5 and rounds away from zero to 16384.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        for (int b = 0; b < 2; ++b) {
            // Feeds the low byte first whatever the machine's byte order: 16384 is 0x4000 and
            // gives 0x00, then 0x40. Going through the unsigned type keeps sign bits out of the
            // shift for negative samples.
            hash ^= static_cast<std::uint8_t>(static_cast<std::uint16_t>(q) >> (8 * b));
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

using SoundBank = ContentTest;

TEST_F(SoundBank, ARecipeFillsItsClipAndSetsItsLength) {
    Write("sounds.json", R"({"sounds": [{"name": "testBeep", "length": 0.5, "sampleRate": 8000,
        "layers": [{"wave": "square", "frequency": 440, "duration": 0.2}]}]})");
    // The result is an error if there is one, so false means the bank loaded.
    ASSERT_FALSE(LoadSoundBank(root_ / "sounds.json"));
    const AudioClip* clip = AudioClips::Find("testBeep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency, 8000);
    // 0.5 s at 8000 samples a second is 4000. The only layer ends after 0.2 s, or 1600 samples, so
    // the recipe's length decides the size, not the layer.
    EXPECT_EQ(clip->samples.size(), 4000u);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_FALSE(LoadSoundBank(root_ / "missing.json")) << "no bank: the clips stay silent";
}

TEST_F(SoundBank, ABadRecipeIsOneClearErrorAndChangesNothing) {
    struct Case {
        const char* what;
        const char* json;
        // Compared whole, not as a part of the text. A sound is addressed by its name, or by its
        // index, as in sounds[0], when it has none.
        const char* where;
    };
    const Case cases[] = {
        {"not JSON", "{", ""},
        {"no list", R"({"noises": []})", ""},
        {"no name", R"({"sounds": [{"layers": [{}]}]})", "sounds[0]"},
        {"no layers", R"({"sounds": [{"name": "s", "layers": []}]})", "s.layers"},
        {"unknown key", R"({"sounds": [{"name": "s", "layers": [{"pitch": 3}]}]})", "s.layers[0].pitch"},
        {"bad wave", R"({"sounds": [{"name": "s", "layers": [{"wave": "kazoo"}]}]})", "s.layers[0].wave"},
        {"negative time", R"({"sounds": [{"name": "s", "layers": [{"duration": -1}]}]})", "s.layers[0].duration"},
        {"too long", R"({"sounds": [{"name": "s", "length": 100000, "layers": [{}]}]})", "s.length"},
        {"a text for a number", R"({"sounds": [{"name": "s", "layers": [{"gain": "loud"}]}]})", "s.layers[0].gain"},
        {"bad note", R"({"sounds": [{"name": "s", "layers": [{"notes": [{"frequency": -5}]}]}]})",
         "s.layers[0].notes[0].frequency"},
        {"twice", R"({"sounds": [{"name": "s", "layers": [{}]}, {"name": "s", "layers": [{}]}]})", "s"},
    };
    // A clip with the name most rows use and a length no recipe asks for, so a recipe applied
    // before its error was found would show as a changed length. The "twice" row relies on this:
    // its first entry is valid by itself and must still not be applied.
    AudioClips::Add({"s", 9.0f, 44100, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("sounds.json", c.json);
        const auto error = LoadSoundBank(root_ / "sounds.json");
        // Has to stop the test, since the lines below read through the error.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->where, c.where) << error->Describe();
        EXPECT_NE(error->Describe().find("sounds.json"), std::string::npos);
        EXPECT_FLOAT_EQ(AudioClips::Find("s")->length, 9.0f) << "the clip is left as it was";
    }
}

TEST_F(SoundBank, TheContentLoadRefusesABadBank) {
    Table({});
    // Here the layers key is absent, where the table above has an empty list; both are reported at
    // s.layers. The bank's error comes out of Content::Load with its location intact.
    Write("sounds.json", R"({"sounds": [{"name": "s"}]})");
    Content content(root_);
    const auto error = content.Load();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->where, "s.layers");
}

// The game's content: every sound it ships has samples, and a few of them are pinned by hash so
// that an accidental change to the synthesiser or a recipe shows.
TEST(GameSounds, EverySoundHasSamplesAndTheyAreTheSameEveryRun) {
    const std::filesystem::path root = Content::DefaultRoot();
    ASSERT_FALSE(LoadSoundBank(root / "sounds.json"));
    // Reads the names straight from the file, independently of the loader, so a sound the loader
    // skipped is found as a missing clip.
    const auto bank = nlohmann::json::parse(std::ifstream(root / "sounds.json"));
    for (const auto& sound : bank["sounds"]) {
        const std::string name = sound["name"];
        const AudioClip* clip = AudioClips::Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->samples.empty()) << name;
        float peak = 0.0f;
        for (const float s : clip->samples) peak = std::max(peak, std::abs(s));
        // A buffer full of zeros passes the check for emptiness and is caught only here.
        EXPECT_GT(peak, 0.01f) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name;
    }
    struct Pinned {
        const char* name;
        // HashOf of the clip's samples. After an intended change to a sound, its number must be
        // replaced by the new hash, which the failed comparison prints.
        std::uint64_t hash;
    };
    const Pinned pinned[] = {
        {"shotPistol", 2185748955284857584ull},
        {"zombieGroan", 10658499767360718184ull},
        {"stepWood", 14522056587732782354ull},
        {"menuMusic", 7920547620707686624ull},
    };
    for (const Pinned& p : pinned) {
        EXPECT_EQ(HashOf(AudioClips::Find(p.name)->samples), p.hash) << p.name;
    }
}

}  // namespace
}  // namespace engine::io::test
