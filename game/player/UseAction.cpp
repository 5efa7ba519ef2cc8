// game/player/UseAction.cpp
#include "game/player/UseAction.h"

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
constexpr engine::LayerMask kUseMask{~(layers::kPlayerLayers.value | layers::MaskOf(layers::kUI).value)};
}  // namespace

void UseAction::Describe(engine::TypeBuilder<UseAction>& t) {
    t.Name("UseAction").Field("reach", &UseAction::reach);
}

void UseAction::Start() { parts_ = PlayerParts::Of(gameObject()); }

engine::Collider* UseAction::UsableUnderView() const {
    const engine::GameObject* camera = parts_.cameraObj.get();
    if (camera == nullptr || !(reach > 0.0f)) return nullptr;
    const engine::Transform& view = camera->transform();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(view.position(), view.forward(), reach, kUseMask)) {
        engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        const bool usable = collider->gameObject().CompareTag(kUsableTag);
        if (usable) return collider;
        if (!collider->isTrigger) return nullptr;  // a wall or a closed piece stands in the way
    }
    return nullptr;
}

void UseAction::Update() {
    const InputControl* input = parts_.input.get();
    if (input == nullptr || !input->usePress) return;
    engine::Collider* usable = UsableUnderView();
    engine::GameObject* player = parts_.playerObj.get();
    if (usable == nullptr || player == nullptr) return;
    usable->gameObject().SendMessageUpwards("PickUpItem", engine::Ref<engine::GameObject>(player));
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::UseAction>();
namespace { const engine::Registration<player::UseAction> registration; }
