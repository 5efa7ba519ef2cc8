// game/npc/RewardPopup.cpp
#include "game/npc/RewardPopup.h"

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/PlayerParts.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/OrvObjectPool.h"

namespace npc {

void ShowRewardPopup(engine::GameObject* popup, const std::string& text) {
    if (popup == nullptr) return;
    // The popup may still be active from an earlier reward; switching it on alone would then not
    // restart it.
    popup->SetActive(false);
    popup->SetActive(true);
    engine::Transform* first = popup->transform().GetChild(0);
    engine::Transform* label = first != nullptr ? first->GetChild(0) : nullptr;
    // A flat pop-up (its text on itself, as the levels' HUD has it) shows the reward there.
    engine::GameObject& shown = label != nullptr ? label->gameObject() : *popup;
    // The TextMesh is a fallback for when SetTextOf reports that it could not write the text.
    if (!engine::SetTextOf(shown, text)) {
        if (auto* mesh = shown.GetComponent<engine::TextMesh>()) mesh->text = text;
    }
}

void AddLevelGold(int amount) {
    using progress::keys::GoldLevel;
    engine::Prefs::SetInt(GoldLevel, engine::Prefs::GetInt(GoldLevel) + amount);
}

void StartPlayerBulletTime(float seconds) {
    const player::PlayerParts parts = player::PlayerParts::InScene();
    if (progress::FPSPlayer* fps = parts.health.get()) fps->StartRoutine(fps->ActivateBulletTime(seconds));
}

void ReleaseArrows(engine::GameObject& object) {
    // The argument true includes arrows on inactive children.
    for (weapons::ArrowObject* arrow : object.GetComponentsInChildren<weapons::ArrowObject>(true)) {
        engine::GameObject& go = arrow->gameObject();
        // Keeps the arrow alive when its former parent is destroyed.
        go.transform().SetParent(nullptr);
        // A kinematic body ignores gravity, so the arrow would hang in the air without this.
        if (engine::Rigidbody* body = arrow->myRigidbody.get()) body->isKinematic = false;
        if (engine::BoxCollider* box = arrow->myBoxCol.get()) box->isTrigger = false;
        go.SetTag("Usable");
        arrow->falling = true;
    }
}

void ReleaseStuckObjects(engine::GameObject& object) {
    // Runs first so that arrows directly under the object are already detached and are not offered
    // to the pool below.
    ReleaseArrows(object);
    // The children are gathered before any is recycled, because recycling may reparent them and
    // shift the indices of a live walk. Only direct children are collected.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        children.push_back(&object.transform().GetChild(i)->gameObject());
    }
    weapons::OrvObjectPool* pool = weapons::OrvObjectPool::instance.get();
    for (engine::GameObject* child : children) {
        if (pool == nullptr) continue;
        const int entries = static_cast<int>(pool->objRegistry.size());
        for (int index = 0; index < entries; ++index) {
            // Which pool entry owns a child is not known here, so each is tried until one returns
            // non-null. A child that no entry accepts stays attached.
            if (pool->RecyclePooledObj(index, child) != nullptr) {
                child->SetActive(false);
                break;
            }
        }
    }
}

}  // namespace npc
