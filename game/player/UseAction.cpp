// game/player/UseAction.cpp
#include "game/player/UseAction.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/common/Layers.h"
#include "game/player/InputControl.h"

namespace player {

namespace {
constexpr std::string_view kUsableTag = "Usable";
// The view ray passes through the player's own colliders and the UI.
constexpr std::uint32_t kNeverStops = layers::kPlayerLayers.value | layers::MaskOf(layers::kUI).value;
}  // namespace

void UseAction::Describe(engine::TypeBuilder<UseAction>& t) {
    t.Name("UseAction")
        .Field("reach", &UseAction::reach)
        .Field("useMask", &UseAction::useMask)
        .Op("Use", &UseAction::Use);
}

void UseAction::Start() { parts_ = PlayerParts::Of(gameObject()); }

const PlayerParts& UseAction::Parts() {
    if (!parts_) parts_ = PlayerParts::Of(gameObject());
    return parts_;
}

engine::Collider* UseAction::UsableUnderView() {
    const engine::GameObject* camera = Parts().cameraObj.get();
    if (camera == nullptr || !(reach > 0.0f)) return nullptr;
    const engine::Transform& view = camera->transform();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(view.position(), view.forward(), reach,
                                     engine::LayerMask{useMask.value & ~kNeverStops})) {
        engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        const bool usable = collider->gameObject().CompareTag(kUsableTag);
        if (usable) return collider;
        if (!collider->isTrigger) return nullptr;  // a wall or a closed piece stands in the way
    }
    return nullptr;
}

void UseAction::Update() {
    const InputControl* input = Parts().input.get();
    if (input != nullptr && input->usePress) Use();
}

bool UseAction::Use() {
    engine::Collider* usable = UsableUnderView();
    engine::GameObject* player = Parts().playerObj.get();
    if (usable == nullptr || player == nullptr) return false;
    usable->gameObject().SendMessageUpwards("PickUpItem", engine::Ref<engine::GameObject>(player));
    return true;
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::UseAction>();
namespace { const engine::Registration<player::UseAction> registration; }
