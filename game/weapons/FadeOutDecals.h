// game/weapons/FadeOutDecals.h: the visible part of a pooled bullet mark: stays fully visible
// for markDuration seconds, fades out over one second, and later hands its holder back to the
// pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/render/Render.h"

namespace engine { template <class T> class TypeBuilder; }

namespace weapons {

class FadeOutDecals : public engine::Behaviour {
public:
    /// Game time the fade begins, seconds.
    float startTime = 0.0f;
    /// Seconds the mark stays fully visible (and again until it returns to the pool).
    int markDuration = 10;
    /// The mark's renderer, whose material colour fades.
    engine::Ref<engine::Renderer> RendererComponent;
    /// Working colour of the fade; its alpha goes 1 → 0.
    engine::Color tempColor;
    /// The pooled holder object this mark sits under.
    engine::Ref<engine::GameObject> parentObj;
    /// The holder's transform.
    engine::Ref<engine::Transform> parentObjTransform;
    /// The mark's own transform.
    engine::Ref<engine::Transform> myTransform;

    /// Caches its transform, renderer, holder object and holder transform.
    void Awake() override;
    /// Starts a new mark: the fade begins markDuration seconds from now, alpha back to 1.
    void InitializeDecal();
    /// Fades the mark once its time has come and hands its holder back to the pool later.
    void Update() override;
    /// Hands the holder back: parented under the pool (or left where it is without a pool) and
    /// switched off, so that the pool's slot is free again.
    void ReturnToPool();

    /// Registers the scene fields and operations.
    static void Describe(engine::TypeBuilder<FadeOutDecals>& t);
};

}  // namespace weapons
