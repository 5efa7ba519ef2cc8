// engine/core/Assets.h: sound and animation clips, known by name. Content declares them; fields
// refer to them by name; they live for the whole process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"

namespace engine {

/// How a clip behaves past its end.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
    static constexpr std::array<std::string_view, 5> names = {"Default", "Once", "Loop", "PingPong",
                                                              "ClampForever"};
};

/// A sound: its name and length; samples are optional (headless runs need none).
struct AudioClip {
    std::string name;
    float length = 0.0f;          ///< seconds
    int frequency = 44100;        ///< samples per second of `samples`
    std::vector<float> samples;   ///< mono samples in [-1, 1], may be empty
};

/// One keyframe of a transform track.
struct TransformKey {
    float time = 0.0f;            ///< seconds from the clip's start
    Vec3 position{0.0f};
    Vec3 eulerAngles{0.0f};       ///< degrees
    Vec3 scale{1.0f};
    float alpha = 1.0f;           ///< opacity of the UI graphics on the object, 0..1
    bool active = true;           ///< whether the object is switched on (held until the next key)
};

/// A track of a clip: which child (by path under the animated object, "" for the object itself)
/// and which parts it drives: its transform, the opacity of its UI graphics (texts and images),
/// and whether it is switched on.
struct TransformTrack {
    std::string path;
    bool position = false;
    bool rotation = false;
    bool scale = false;
    bool alpha = false;
    bool active = false;
    std::vector<TransformKey> keys;
};

/// An animation: its name, length and wrap mode, with optional transform keyframes.
struct AnimationClip {
    std::string name;
    float length = 1.0f;          ///< seconds
    WrapMode wrapMode = WrapMode::Default;
    std::vector<TransformTrack> tracks;
};

/// The clips of the process, by name.
template <class Clip>
class ClipLibrary {
public:
    /// Adds or replaces a clip; returns the stored clip, valid for the whole process.
    static const Clip& Add(Clip clip) {
        auto& clips = Clips();
        auto it = clips.find(clip.name);
        if (it != clips.end()) {
            *it->second = std::move(clip);
            return *it->second;
        }
        auto stored = std::make_unique<Clip>(std::move(clip));
        const Clip& ref = *stored;
        clips.emplace(ref.name, std::move(stored));
        return ref;
    }
    /// The clip of this name, or null.
    static const Clip* Find(std::string_view name) {
        auto& clips = Clips();
        auto it = clips.find(name);
        return it == clips.end() ? nullptr : it->second.get();
    }

private:
    static std::map<std::string, std::unique_ptr<Clip>, std::less<>>& Clips() {
        static std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
        return clips;
    }
};

using AudioClips = ClipLibrary<AudioClip>;
using AnimationClips = ClipLibrary<AnimationClip>;

}  // namespace engine
