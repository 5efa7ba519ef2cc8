// engine/io/SoundBank.h: the game's sounds, made at load from the recipes of content/sounds.json
// (engine/audio/SoundSynth.h). Each recipe fills the samples of the sound clip of its name (the
// clip is created when clips.json did not list it) and sets its length to what was rendered.
//
// {"sounds": [{"name": "pistolShot", "length": 0.4, "sampleRate": 22050, "gain": 1, "loop": false,
//              "layers": [{"wave": "noise", "start": 0, "duration": 0.1, "frequency": 440,
//                          "frequencyEnd": 0, "gain": 0.5, "attack": 0.005, "decay": 0.1,
//                          "sustain": 0, "release": 0.05, "lowpass": 0, "highpass": 0,
//                          "drive": 0, "vibratoRate": 0, "vibratoDepth": 0, "tremoloRate": 0,
//                          "tremoloDepth": 0, "notes": [{"start", "duration", "frequency",
//                          "gain"}]}]}]}
// Every key but "name" and "layers" may be left out (the defaults of SynthLayer/SynthRecipe);
// "wave" is one of sine, square, saw, triangle, noise. A second recipe of the same name is an
// error, as is any unknown key or a value of the wrong kind or out of range.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/SceneDocument.h"

namespace engine::io {

/// Renders every recipe of the file into the process's sound clips; the error when the file is
/// bad (nothing is changed then). A missing file is no error: the clips stay silent. Rendering a
/// recipe seen before in this process reuses its samples.
std::optional<ContentError> LoadSoundBank(const std::filesystem::path& file);

}  // namespace engine::io
