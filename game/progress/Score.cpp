// game/progress/Score.cpp
#include "game/progress/Score.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/CameraControl.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/GoldText.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace progress {

namespace {
/// A topped-up weapon never holds more rounds than this.
constexpr int kMaxAmmo = 999;

/// The player component, reached through the main camera's camera control; null when absent.
FPSPlayer* FindPlayer() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    auto* control = camera->gameObject().GetComponent<player::CameraControl>();
    return control != nullptr ? control->FPSPlayerComponent.get() : nullptr;
}

/// The weapon at index `index` of the player's weapon order, or null when there is none there.
weapons::WeaponBehavior* WeaponAt(const FPSPlayer* fps, int index) {
    if (fps == nullptr || index < 0) return nullptr;
    const weapons::PlayerWeapons* inventory = fps->PlayerWeaponsComponent.get();
    if (inventory == nullptr) return nullptr;
    const auto& order = inventory->weaponOrder;
    if (static_cast<std::size_t>(index) >= order.size()) return nullptr;
    engine::GameObject* object = order[static_cast<std::size_t>(index)].get();
    return object != nullptr ? object->GetComponent<weapons::WeaponBehavior>() : nullptr;
}
}  // namespace

int ApplyScorePopup(engine::Behaviour& popup, int score, std::string label) {
    using engine::Prefs;
    engine::GameObject& self = popup.gameObject();
    if (engine::Camera* camera = engine::Camera::main()) {
        popup.transform().LookAt(camera->transform().position());
    }
    if (!engine::SetTextOf(self, label)) {
        if (auto* mesh = self.GetComponentInChildren<engine::TextMesh>(true))
            mesh->text = std::move(label);
    }
    const int weapon = Prefs::GetInt(keys::Weapon);
    FPSPlayer* fps = FindPlayer();
    // A stored number outside the weapon order (an old or edited store) only skips the top-up.
    if (weapons::WeaponBehavior* held = WeaponAt(fps, weapon)) {
        held->ammo += score;
        if (held->ammo >= 1000) held->ammo = kMaxAmmo;
    }
    Prefs::SetInt(keys::GoldLevel, Prefs::GetInt(keys::GoldLevel) + score);
    Prefs::SetInt(keys::Gold, Prefs::GetInt(keys::Gold) + score);
    if (fps != nullptr) {
        if (engine::GameObject* textObject = fps->GoldText.get()) {
            if (auto* text = textObject->GetComponent<GoldText>()) text->UpdateGold();
        }
    }
    return weapon;
}

void Score::Describe(engine::TypeBuilder<Score>& t) {
    t.Name("Score").Field("score", &Score::score).State("weapon", &Score::weapon);
}

void Score::OnEnable() {
    weapon = ApplyScorePopup(*this, score, fmt::format("+{}", score));
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Score>();
namespace { const engine::Registration<progress::Score> registration; }
