#include "engine/anim/Pose.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Ui.h"

namespace engine {

TransformKey SampleTrack(const TransformTrack& track, float time) {
    const std::vector<TransformKey>& keys = track.keys;
    if (keys.empty()) return TransformKey{};
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // The first key after `time`; the one before it exists because time > front().time.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const TransformKey& k) { return t < k.time; });
    const TransformKey& b = *after;
    const TransformKey& a = *(after - 1);
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    TransformKey out;
    out.time = time;
    out.position = a.position + (b.position - a.position) * f;
    out.eulerAngles = a.eulerAngles + (b.eulerAngles - a.eulerAngles) * f;
    out.scale = a.scale + (b.scale - a.scale) * f;
    out.alpha = a.alpha + (b.alpha - a.alpha) * f;
    out.active = a.active;  // a switch holds until the next key
    return out;
}

void BindTracks(const Transform& root, const AnimationClip& clip, std::vector<Transform*>& out) {
    out.clear();
    out.reserve(clip.tracks.size());
    for (const TransformTrack& track : clip.tracks) {
        out.push_back(track.path.empty() ? const_cast<Transform*>(&root) : root.Find(track.path));
    }
}

namespace {

enum class Part { Position, Rotation, Scale, Alpha, Active };

// The blend of one driven part of one transform.
struct PartBlend {
    Transform* target = nullptr;
    Part part = Part::Position;
    float remaining = 1.0f;                 // weight left for lower layers
    float taken = 0.0f;                     // weight used so far
    float layerSum = 0.0f;                  // weights of the current layer's clips on this part
    Vec3 vector{0.0f};                      // weighted sum of positions or scales
    Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  // weighted sum of rotations, signs aligned
};

// One clip's value for one part, in the layer being blended.
struct Contribution {
    std::size_t blend = 0;
    Vec3 value{0.0f};  // position, Euler angles or scale
    float weight = 0.0f;
};

// The blend of a part, added when the pose has none yet. The search starts at `next`, just past
// the blend found last: clips of one figure drive their parts in much the same order, so the
// part sought is nearly always the next one, and a figure's pose costs a pass, not a square.
std::size_t BlendOf(std::vector<PartBlend>& blends, Transform* target, Part part,
                    std::size_t& next) {
    const std::size_t count = blends.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = (next + n) % count;
        if (blends[i].target == target && blends[i].part == part) {
            next = i + 1;
            return i;
        }
    }
    next = count + 1;
    PartBlend added;
    added.target = target;
    added.part = part;
    blends.push_back(added);
    return blends.size() - 1;
}

}  // namespace

void ApplyPose(Transform& root, std::vector<PoseInput> inputs) {
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const PoseInput& a, const PoseInput& b) { return a.layer > b.layer; });
    std::vector<PartBlend> blends;
    std::vector<Contribution> layer;
    for (std::size_t first = 0; first < inputs.size();) {
        std::size_t end = first;
        while (end < inputs.size() && inputs[end].layer == inputs[first].layer) ++end;

        layer.clear();
        for (std::size_t i = first; i < end; ++i) {
            const PoseInput& input = inputs[i];
            if (input.clip == nullptr || input.weight <= 0.0f) continue;
            std::size_t next = 0;  // where BlendOf looks first
            const std::vector<TransformTrack>& tracks = input.clip->tracks;
            const bool bound = input.targets != nullptr && input.targets->size() == tracks.size();
            for (std::size_t k = 0; k < tracks.size(); ++k) {
                const TransformTrack& track = tracks[k];
                if (track.keys.empty()) continue;
                Transform* target = bound                ? (*input.targets)[k]
                                    : track.path.empty() ? &root
                                                         : root.Find(track.path);
                if (target == nullptr) continue;
                const TransformKey key = SampleTrack(track, input.time);
                if (track.position) {
                    layer.push_back({BlendOf(blends, target, Part::Position, next), key.position,
                                     input.weight});
                }
                if (track.rotation) {
                    layer.push_back({BlendOf(blends, target, Part::Rotation, next), key.eulerAngles,
                                     input.weight});
                }
                if (track.scale) {
                    layer.push_back(
                        {BlendOf(blends, target, Part::Scale, next), key.scale, input.weight});
                }
                if (track.alpha) {
                    layer.push_back({BlendOf(blends, target, Part::Alpha, next),
                                     Vec3(key.alpha, 0.0f, 0.0f), input.weight});
                }
                if (track.active) {
                    layer.push_back({BlendOf(blends, target, Part::Active, next),
                                     Vec3(key.active ? 1.0f : 0.0f, 0.0f, 0.0f), input.weight});
                }
            }
        }
        for (const Contribution& c : layer) blends[c.blend].layerSum += c.weight;
        for (const Contribution& c : layer) {
            PartBlend& b = blends[c.blend];
            const float share = b.layerSum > b.remaining ? b.remaining / b.layerSum : 1.0f;
            const float w = c.weight * share;
            if (w <= 0.0f) continue;
            if (b.part == Part::Rotation) {
                Quat q = math::Euler(c.value);
                if (glm::dot(b.rotation, q) < 0.0f) q = -q;
                b.rotation = b.rotation + q * w;
            } else {
                b.vector += c.value * w;
            }
            b.taken += w;
        }
        for (PartBlend& b : blends) {
            b.remaining -= std::min(b.layerSum, b.remaining);
            b.layerSum = 0.0f;
        }
        first = end;
    }
    // Switching objects on or off runs their components' callbacks: that comes last, once every
    // transform and opacity of the pose is written.
    std::vector<std::pair<Transform*, bool>> switches;
    for (const PartBlend& b : blends) {
        if (b.taken <= 0.0f) continue;
        switch (b.part) {
            // A part the pose leaves where it was is not written: a write marks the transform
            // and everything under it as moved, and physics then re-derives their colliders.
            case Part::Position: {
                const Vec3 position = b.vector / b.taken;
                if (position != b.target->localPosition()) b.target->SetLocalPosition(position);
                break;
            }
            case Part::Rotation: {
                const Quat rotation = glm::normalize(b.rotation);
                if (rotation != b.target->localRotation()) b.target->SetLocalRotation(rotation);
                break;
            }
            case Part::Scale: {
                const Vec3 scale = b.vector / b.taken;
                if (scale != b.target->localScale()) b.target->SetLocalScale(scale);
                break;
            }
            case Part::Alpha:
                SetAlphaOf(b.target->gameObject(), b.vector.x / b.taken);
                break;
            case Part::Active:
                switches.emplace_back(b.target, b.vector.x / b.taken >= 0.5f);
                break;
        }
    }
    for (const auto& [target, on] : switches) {
        if (target->gameObject().activeSelf() != on) target->gameObject().SetActive(on);
    }
}

}  // namespace engine
