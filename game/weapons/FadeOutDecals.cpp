/*
 * Times a pooled bullet mark through three phases: fully visible, fading, then invisible until its
 * holder goes back to the pool. Awake caches the renderer and holder, InitializeDecal must run for
 * each new use to set the clock and restore the alpha, and Update does the rest from game time.
 */
#include "game/weapons/FadeOutDecals.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/weapons/EffectRecord.h"
#include "game/weapons/OrvObjectPool.h"

namespace weapons {

namespace {
/// The material colour the fade writes.
constexpr const char* kColor = "_Color";
}  // namespace

void FadeOutDecals::Describe(engine::TypeBuilder<FadeOutDecals>& t) {
    t.Name("FadeOutDecals")
        .State("startTime", &FadeOutDecals::startTime)
        .Field("markDuration", &FadeOutDecals::markDuration)
        .State("RendererComponent", &FadeOutDecals::RendererComponent)
        .State("tempColor", &FadeOutDecals::tempColor)
        .State("parentObj", &FadeOutDecals::parentObj)
        .State("parentObjTransform", &FadeOutDecals::parentObjTransform)
        .State("myTransform", &FadeOutDecals::myTransform)
        .Op("InitializeDecal", &FadeOutDecals::InitializeDecal);
}

void FadeOutDecals::Awake() {
    myTransform = transform();
    RendererComponent = gameObject().GetComponent<engine::Renderer>();
    if (engine::Transform* holder = transform().parent()) {
        parentObjTransform = holder;
        parentObj = holder->gameObject();
    }
}

void FadeOutDecals::InitializeDecal() {
    // Holds the moment the fade begins, not the launch of the mark: initialised at 100 s with a
    // duration of 10, it is 110.
    startTime = engine::time().time() + static_cast<float>(markDuration);
    if (engine::Renderer* renderer = RendererComponent.get(); renderer != nullptr && !renderer->materials.empty()) {
        // The first material's colour is written to all of them, so they share one tint from here
        // on.
        tempColor = renderer->materials.front().GetColor(kColor);
        tempColor.a = 1.0f;
        for (engine::Material& material : renderer->materials) material.SetColor(kColor, tempColor);
    }
}

void FadeOutDecals::Update() {
    const float now = engine::time().time();
    if (now <= startTime) return;
    if (engine::Renderer* renderer = RendererComponent.get(); renderer != nullptr && tempColor.a > 0.0f) {
        // Loses one unit of alpha per second whatever the frame rate; the lower clamp stops a long
        // frame from taking it below 0.
        tempColor.a = std::clamp(tempColor.a - engine::time().deltaTime, 0.0f, 255.0f);
        for (engine::Material& material : renderer->materials) material.SetColor(kColor, tempColor);
    }
    // With a fade start of 110 and a duration of 10, the mark is invisible from about 111 and
    // handed back after 120.
    if (now > startTime + static_cast<float>(markDuration)) ReturnToPool();
}

void FadeOutDecals::ReturnToPool() {
    engine::GameObject* holder = parentObj.get();
    // A mark that had no parent at Awake acts as its own holder.
    if (holder == nullptr) holder = &gameObject();
    if (const OrvObjectPool* pool = OrvObjectPool::instance.get()) {
        engine::Transform* home = pool->myTransform.get();
        holder->transform().SetParent(home != nullptr ? home : &pool->transform());
    }
    // The check keeps a repeated call from noting the same return twice.
    if (holder->activeSelf()) {
        EffectRecord::Note("mark_returned", *holder);
        holder->SetActive(false);
    }
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::FadeOutDecals>();
namespace { const engine::Registration<weapons::FadeOutDecals> registration; }
