// game/progress/Menugraphicspause.cpp
#include "game/progress/Menugraphicspause.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"

namespace progress {

namespace {
// An empty reference is skipped, so a menu with a panel or check mark left unassigned still runs.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}
}  // namespace

void Menugraphicspause::Describe(engine::TypeBuilder<Menugraphicspause>& t) {
    t.Name("Menugraphicspause")
        .State("qualitylevel", &Menugraphicspause::qualitylevel)
        .Field("check1", &Menugraphicspause::check1)
        .Field("check2", &Menugraphicspause::check2)
        .Field("check3", &Menugraphicspause::check3)
        .Field("noback", &Menugraphicspause::noback)
        .Field("main", &Menugraphicspause::main)
        .Op("Low", &Menugraphicspause::Low)
        .Op("Medium", &Menugraphicspause::Medium)
        .Op("High", &Menugraphicspause::High)
        .Op("Sure", &Menugraphicspause::Sure)
        .Op("No", &Menugraphicspause::No)
        .Op("Yes", &Menugraphicspause::Yes)
        .Op("Continue", &Menugraphicspause::Continue)
        .Op("Reset", &Menugraphicspause::Reset);
}

void Menugraphicspause::OnEnable() {
    Show(noback, false);
    Show(main, true);
}

// The level is read back from the engine each frame, so Low, Medium and High leave the marks alone
// and a change made elsewhere shows too. Level 1 turns check2 on and the other two off.
void Menugraphicspause::Update() {
    qualitylevel = engine::QualitySettings::GetQualityLevel();
    // qualitylevel keeps an outside value such as 3, while the marks stay as they last were.
    if (qualitylevel < 0 || qualitylevel > 2) return;
    Show(check1, qualitylevel == 0);
    Show(check2, qualitylevel == 1);
    Show(check3, qualitylevel == 2);
}

void Menugraphicspause::Low() {
    engine::QualitySettings::SetQualityLevel(0, true);
}

void Menugraphicspause::Medium() {
    engine::QualitySettings::SetQualityLevel(1, true);
}

void Menugraphicspause::High() {
    engine::QualitySettings::SetQualityLevel(2, true);
}

// Only swaps the panels; nothing is stored and no scene is loaded until Yes.
void Menugraphicspause::Sure() {
    Show(noback, true);
    Show(main, false);
}

void Menugraphicspause::No() {
    Show(noback, false);
    Show(main, true);
}

// The keys are written before the load because the loading scene goes to the menu when ExitMenu is
// 1. Clearing the three mode flags keeps the next run from inheriting this one's mode.
void Menugraphicspause::Yes() {
    FPSPlayer::RestoreNormalTime();
    engine::Prefs::SetInt(keys::ExitMenu, 1);
    engine::Prefs::SetInt(keys::FREEMODE, 0);
    engine::Prefs::SetInt(keys::NonStopMode, 0);
    engine::Prefs::SetInt(keys::SurvivalMode, 0);
    world().scenes().LoadScene("Loading");
}

void Menugraphicspause::Continue() {
    // The player's paused flag stays as it was; only time and the menu change.
    FPSPlayer::RestoreNormalTime();
    // Switching the object on again runs OnEnable, which brings back the main panel.
    gameObject().SetActive(false);
}

// Unlike Yes, this leaves ExitMenu and the mode flags untouched, so the same scene loads again
// with the mode it had.
void Menugraphicspause::Reset() {
    FPSPlayer::RestoreNormalTime();
    const std::string scene = world().scenes().activeSceneName();
    world().scenes().LoadScene(scene);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Menugraphicspause>();
namespace { const engine::Registration<progress::Menugraphicspause> registration; }
