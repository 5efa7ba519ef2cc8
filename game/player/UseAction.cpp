// game/player/UseAction.cpp
#include "game/player/UseAction.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/common/Layers.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerParts.h"

namespace player {

void UseAction::Describe(engine::TypeBuilder<UseAction>& t) {
    t.Name("UseAction").Field("reach", &UseAction::reach).Field("useMask", &UseAction::useMask).Op("Use", &UseAction::Use);
}

void UseAction::Update() {
    const PlayerParts parts = PlayerParts::Of(gameObject());
    const InputControl* input = parts.input.get();
    // The result of Use is dropped here: a press on nothing usable simply has no effect.
    if (input != nullptr && input->usePress) Use();
}

bool UseAction::Use() {
    const PlayerParts parts = PlayerParts::Of(gameObject());
    engine::GameObject* camera = parts.cameraObj.get();
    if (camera == nullptr || !parts.playerObj) return false;
    const engine::Transform& view = camera->transform();
    // Clearing the player's layers keeps a ray that starts at the camera from stopping at the
    // player's own colliders, even when useMask has those bits set.
    const engine::LayerMask mask{useMask.value & ~layers::kPlayerLayers.value};
    const auto hit = engine::Physics::Raycast(view.position(), view.forward(), reach, mask);
    if (!hit || !hit->collider) return false;
    engine::GameObject& target = hit->collider->gameObject();
    // The tag must sit on the very object that carries the collider, while the message below
    // travels upwards, so a tagged child can be answered by a parent.
    if (!target.CompareTag("Usable")) return false;
    target.SendMessageUpwards("PickUpItem", engine::Ref<engine::GameObject>(parts.playerObj.get()));
    // True means the message was sent; it does not tell whether a component answered it.
    return true;
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::UseAction>();
namespace { const engine::Registration<player::UseAction> registration; }
