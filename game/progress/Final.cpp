// game/progress/Final.cpp
#include "game/progress/Final.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/npc/WaveManager.h"
#include "game/player/CameraControl.h"
#include "game/progress/DinosaurCount.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace progress {

namespace {
using engine::Prefs;
using engine::math::AddSaturated;

/// Every way off the end screen passes through this scene.
constexpr std::string_view kLoadingScene = "Loading";
/// Seconds of bullet time when the end screen shows.
constexpr float kEndBulletTime = 1.0f;
/// Levels on one map; the last one is the free level.
constexpr int kLevelsPerMap = 10;
/// Index of the last map.
constexpr int kLastMap = 4;

FPSPlayer* FindPlayer() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    auto* control = camera->gameObject().GetComponent<player::CameraControl>();
    return control != nullptr ? control->FPSPlayerComponent.get() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& ref, std::string text) {
    if (engine::Text* t = ref.get()) t->text = std::move(text);
}

/// Draws a screen over everything drawn so far: it and each object above it become the last of
/// their siblings (the UI is drawn in hierarchy order). The death's fade, copied into the
/// head-up display before the lost screen shows, and the player's head-up display, a later root
/// than the level's won screen, then stay under the screen's buttons.
void BringToFront(engine::Transform& screen) {
    for (engine::Transform* t = &screen; t != nullptr; t = t->parent()) t->SetAsLastSibling();
}
}  // namespace

std::string Final::ElapsedText(float seconds) {
    const int minutes = engine::math::FloorToInt(seconds / 60.0f);
    const int rest = engine::math::FloorToInt(seconds - 60.0f * static_cast<float>(minutes));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void Final::Describe(engine::TypeBuilder<Final>& t) {
    t.Name("Final")
        .Field("pause", &Final::pause)
        .Field("WaveManager", &Final::WaveManager)
        .Field("Kills", &Final::Kills)
        .Field("Gold", &Final::Gold)
        .Field("TimeText", &Final::TimeText)
        .Field("Dinocounter", &Final::Dinocounter)
        .Op("Retry", &Final::Retry)
        .Op("BackMenu", &Final::BackMenu)
        .Op("NextLevel", &Final::NextLevel);
}

void Final::OnEnable() {
    BringToFront(transform());
    Prefs::SetInt(keys::EndLevel, 1);
    FPSPlayer* fps = FindPlayer();
    if (fps != nullptr) fps->invulnerable = true;
    if (engine::GameObject* button = pause.get()) button->SetActive(false);
    if (const npc::WaveManager* waves = WaveManager.get())
        SetText(Kills, fmt::format("{}", waves->killedNpcs));
    SetText(Gold, fmt::format("+ {}", Prefs::GetInt(keys::GoldLevel)));
    if (engine::GameObject* counter = Dinocounter.get()) {
        if (const auto* controller = counter->GetComponent<DinosaurCount>()) {
            SetText(TimeText, ElapsedText(controller->Timepositive));
        }
    }
    if (fps != nullptr)
        fps->StartRoutine("ActivateBulletTime", fps->ActivateBulletTime(kEndBulletTime));
}

void Final::Retry() {
    FPSPlayer::RestoreNormalTime();
    Prefs::SetInt(keys::EndLevel, 0);
    world().scenes().LoadScene(kLoadingScene);
}

void Final::BackMenu() {
    FPSPlayer::RestoreNormalTime();
    Prefs::SetInt(keys::ExitMenu, 1);
    Prefs::SetInt(keys::EndLevel, 0);
    Prefs::SetInt(keys::Broldanumber, 0);
    Prefs::SetInt(keys::Easy1, 0);
    Prefs::SetInt(keys::Robot1, 0);
    Prefs::SetInt(keys::Brolda1, 0);
    world().scenes().LoadScene(kLoadingScene);
}

void Final::NextLevel() {
    FPSPlayer::RestoreNormalTime();
    const int map = UIStatic::intoMap;
    const int level = UIStatic::intoLevel;
    Prefs::SetInt(UIStatic::map + std::to_string(map) + UIStatic::level + std::to_string(AddSaturated(level, 1)),
                  1);
    if (level >= kLevelsPerMap) {
        // The played map's own key, as the level screens number it one lower; harmless.
        Prefs::SetInt(UIStatic::map + std::to_string(AddSaturated(map, 1)), 1);
        // The map after it opens on the map screen ("Map" + k opens map index k − 1).
        if (map >= 0 && map < kLastMap) Prefs::SetInt(UIStatic::map + std::to_string(map + 2), 1);
    }
    if (level != kLevelsPerMap) {
        UIStatic::intoLevel = AddSaturated(level, 1);
    } else {
        // After the last map the run goes on from the first, which is always open.
        UIStatic::intoLevel = 1;
        UIStatic::intoMap = map >= 0 && map < kLastMap ? map + 1 : 0;
    }
    world().scenes().LoadScene(kLoadingScene);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Final>();
namespace { const engine::Registration<progress::Final> registration; }
