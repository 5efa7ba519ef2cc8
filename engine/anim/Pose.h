// engine/anim/Pose.h: sampling the transform tracks of clips and blending them into the
// transforms they drive.
#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class Transform;

/// One clip's share of a pose.
struct PoseInput {
    const AnimationClip* clip = nullptr;
    float time = 0.0f;    ///< seconds into the clip, already wrapped or clamped by the caller
    float weight = 0.0f;  ///< > 0
    int layer = 0;        ///< higher layers are served first
    /// The transform each track of the clip drives, in track order (null where the path names
    /// no child), bound once by the caller; null looks every track's path up under the root.
    const std::vector<Transform*>* targets = nullptr;
};

/// The transform of each track of a clip under root, in track order: root for an empty path,
/// null where the path names no child.
void BindTracks(const Transform& root, const AnimationClip& clip, std::vector<Transform*>& out);

/// The key of a track at a time: linear between the two keys around it (Euler angles per
/// component), the first key before the track, the last after it. Keys are in time order; a
/// track without keys gives the default key.
TransformKey SampleTrack(const TransformTrack& track, float time);

/// Writes the blended pose of the inputs to `root` and the children their tracks name (paths
/// under root, "" for root itself; a missing child is skipped). Per driven part (position,
/// rotation or scale of one transform), layers are served from the highest down: a layer takes
/// as much of the remaining weight 1 as its clips' weights add up to (scaled down when they add
/// up to more), lower layers share the rest. The result is normalised by the weight taken, so
/// a lone clip at weight 0.3 still drives fully. Parts no input drives are left alone. An
/// opacity sets the alpha of every UI graphic on its object; a switch (on when the blended
/// weight of "on" keys is at least half) is applied last, as it runs the objects' callbacks.
void ApplyPose(Transform& root, std::vector<PoseInput> inputs);

}  // namespace engine
