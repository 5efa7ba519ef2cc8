// game/level/Furniture.cpp
#include "game/level/Furniture.h"

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "game/weapons/PlayAudioAtPos.h"

namespace level::furniture {

namespace {
// Two independent helpers for furniture: one plays a sound at a point in the world, the other
// keeps a collider off for a fixed wait.
constexpr float kSpatialBlend = 1.0f;
constexpr float kPitch = 1.0f;
constexpr float kMinDistance = 1.0f;
constexpr float kMaxDistance = 500.0f;
}  // namespace

void PlaySound(const engine::AudioClip* clip, engine::Vec3 position, float volume) {
    if (clip == nullptr) return;
    weapons::PlayAudioAtPos::PlayClipAt(clip, position, volume, kSpatialBlend, kPitch, kMinDistance,
                                        kMaxDistance);
}

engine::Routine LockOut(engine::GameObject& piece) {
    // Held as a Ref and resolved again after the wait, since the piece may be destroyed meanwhile;
    // neither `piece` nor a raw pointer is used past the co_await.
    engine::Ref<engine::Collider> collider{piece.GetComponent<engine::Collider>()};
    if (engine::Collider* c = collider.get()) c->SetEnabled(false);
    co_await engine::WaitSeconds(kLockOutSeconds);
    if (engine::Collider* c = collider.get()) c->SetEnabled(true);
}

}  // namespace level::furniture
