// game/frontend/Levels.cpp
#include "game/frontend/Levels.h"

#include <cstddef>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace frontend {

namespace {
using progress::UIStatic;

constexpr std::string_view kLoadingScene = "Loading";
/// The level number of free mode.
constexpr int kFreeModeLevel = 10;

/// The button on an object, or null.
engine::Button* ButtonOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

/// The level button an overlay covers: the sibling just before it, so that the overlay is drawn
/// over the button and takes the taps on it. Null for an overlay that is first among its
/// siblings or a root of the scene.
engine::Transform* CoveredButton(const engine::GameObject& overlay) {
    const engine::Transform* parent = overlay.transform().parent();
    const int index = overlay.transform().GetSiblingIndex();
    if (parent == nullptr || index == 0) return nullptr;
    return parent->GetChild(index - 1);
}
}  // namespace

void Levels::Describe(engine::TypeBuilder<Levels>& t) {
    t.Name("Levels")
        .Field("buttons", &Levels::buttons)
        .Op("LoadLevel", &Levels::LoadLevel)
        .Op("ChickUnlock", &Levels::ChickUnlock)
        .Op("UnlockButton", &Levels::UnlockButton);
}

void Levels::Start() {
    ChickUnlock();
    UnlockButton();
}

void Levels::LoadLevel(int levelNum) {
    UIStatic::intoLevel = levelNum;
    world().scenes().LoadScene(kLoadingScene);
    if (levelNum == kFreeModeLevel) engine::Prefs::SetInt(progress::keys::FREEMODE, 1);
}

void Levels::ChickUnlock() {
    // The first level of every map is always open.
    engine::Prefs::SetInt(progress::keys::MapLevelKey(UIStatic::intoMap, 1), 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::GameObject* overlay = buttons[i].get();
        if (overlay == nullptr) continue;
        // Open only for exactly 1: any other value keeps the level locked.
        const int level = static_cast<int>(i) + 1;
        const bool open = engine::Prefs::GetInt(progress::keys::MapLevelKey(UIStatic::intoMap, level)) == 1;
        overlay->SetActive(!open);
        engine::Transform* levelButton = CoveredButton(*overlay);
        if (levelButton == nullptr) continue;
        if (engine::Button* button = ButtonOf(&levelButton->gameObject())) button->interactable = open;
        engine::Transform* picture = levelButton->GetChild(0);
        engine::Renderer* renderer =
            picture != nullptr ? picture->gameObject().GetComponent<engine::Renderer>() : nullptr;
        if (renderer != nullptr) renderer->SetEnabled(open);
    }
}

void Levels::UnlockButton() {
    // A screen shows one map: its rewards open levels of that map, even if they arrive after
    // another map was chosen. While the screen lives they follow the selection, as the locks do.
    const int shownMap = UIStatic::intoMap;
    const engine::Ref<Levels> self(this);
    unlockRewards.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        if (unlockRewards[i] == nullptr) {
            unlockRewards[i] = host::MakeAdCallBack([self, shownMap, level] {
                Levels* screen = self.get();
                const int map = screen != nullptr ? UIStatic::intoMap : shownMap;
                engine::Prefs::SetInt(progress::keys::MapLevelKey(map, level), 1);
                if (screen != nullptr) screen->ChickUnlock();
            });
        }
        engine::GameObject* overlay = buttons[i].get();
        engine::Transform* videoButton = overlay != nullptr ? overlay->transform().GetChild(0) : nullptr;
        engine::Button* button = videoButton != nullptr ? ButtonOf(&videoButton->gameObject()) : nullptr;
        if (button == nullptr) continue;
        const host::AdCallBack reward = unlockRewards[i];
        button->AddListener([reward] {
            host::AndroidTool::single().CallAdEvent(host::AndroidToolEnum::VideoClick, reward);
        });
    }
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Levels>();
namespace { const engine::Registration<frontend::Levels> registration; }
