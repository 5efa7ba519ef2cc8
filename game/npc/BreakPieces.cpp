// game/npc/BreakPieces.cpp
#include "game/npc/BreakPieces.h"

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/npc/RemoveBody.h"

namespace npc {

// Releases the prepared pieces of a broken object and throws them outward, once. Explode drops its
// reference to the pieces as it lets them go, so a second call finds nothing to release.
void BreakPieces::Describe(engine::TypeBuilder<BreakPieces>& t) {
    t.Name("BreakPieces")
        .Field("pieces", &BreakPieces::pieces)
        .Field("scatter", &BreakPieces::scatter)
        .Op("Explode", &BreakPieces::Explode);
}

void BreakPieces::Explode() {
    engine::GameObject* held = pieces.get();
    if (held == nullptr || held->activeSelf()) return;
    pieces = nullptr;
    held->transform().SetParent(nullptr);
    held->SetActive(true);
    if (auto* removal = held->GetComponent<RemoveBody>()) removal->SetEnabled(true);
    engine::Physics::SyncTransforms();
    const engine::Vec3 centre = transform().position();
    for (engine::Rigidbody* body : held->GetComponentsInChildren<engine::Rigidbody>()) {
        engine::Vec3 away = engine::math::Normalized(body->transform().position() - centre);
        // The upward share is fixed after normalizing, so pieces level with or below the centre
        // still hop. A direction of (0.6, 0, 0.8) with scatter 2 gives (1.2, 1, 1.6) m/s, whatever
        // the mass.
        away.y = 0.5f;
        body->AddForce(away * scatter, engine::ForceMode::VelocityChange);
    }
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::BreakPieces>();
namespace { const engine::Registration<npc::BreakPieces> registration; }
