// game/level/CameraShake.cpp
#include "game/level/CameraShake.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Render.h"

namespace level {

namespace {
// Restarts one named clip on the main camera and blends it in, returning without effect at the
// first missing link from camera to animation to clip state.
constexpr const char* kClip = "CameraShake";
constexpr float kFade = 0.35f;  // seconds
}  // namespace

void ShakeCamera(float speed) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::Animation* animation = camera->gameObject().GetComponent<engine::Animation>();
    if (animation == nullptr) return;
    engine::AnimationState* state = animation->GetState(kClip);
    if (state == nullptr) return;
    animation->Rewind(kClip);
    // The speed is stored on the clip's state, so it stays there until the next call.
    state->speed = speed;
    animation->CrossFade(kClip, kFade, engine::PlayMode::StopSameLayer);
}

}  // namespace level
