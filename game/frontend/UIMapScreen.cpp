// game/frontend/UIMapScreen.cpp
#include "game/frontend/UIMapScreen.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace frontend {

namespace {
const bool staticsRegistered = (engine::Statics::OnReset([] { UIMapScreen::MapNum = 0; }), true);
}  // namespace

int UIMapScreen::MapNum = 0;

void UIMapScreen::Describe(engine::TypeBuilder<UIMapScreen>& t) {
    t.Name("UIMapScreen")
        .Field("unlockNum", &UIMapScreen::unlockNum)
        .Field("prioritizePanel", &UIMapScreen::prioritizePanel)
        .Field("mapButton", &UIMapScreen::mapButton)
        .Field("uiAnimation", &UIMapScreen::uiAnimation)
        .Op("SetMapNum", &UIMapScreen::SetMapNum)
        .Op("Yes_Button", &UIMapScreen::Yes_Button)
        .Op("No_Button", &UIMapScreen::No_Button)
        .Op("Back_Button", &UIMapScreen::Back_Button)
        .Op("ChickUnlock", &UIMapScreen::ChickUnlock);
}

void UIMapScreen::Start() {
    // Refreshes the locks, remembers which lock is pressed, and wires the unlock panel's video.
}

void UIMapScreen::SetMapNum(int /*num*/) {
    // Moves the pressed map button onto the highlight panel and plays its press animation.
}

void UIMapScreen::Yes_Button() {
    // Selects the highlighted map and opens its level screen.
}

void UIMapScreen::No_Button() {
    // Plays the cancel animation and puts the map button back in its row.
}

void UIMapScreen::Back_Button() {
    // Goes back to the main screen.
}

void UIMapScreen::ChickUnlock() {
    // Shows each locked map's lock and makes only the open maps' buttons pressable.
}

engine::Routine UIMapScreen::WaitForAnimation() {
    // Waits while the button animation plays, then finishes the press or the cancel.
    co_return;
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::UIMapScreen>();
namespace { const engine::Registration<frontend::UIMapScreen> registration; }
