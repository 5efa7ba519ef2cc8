#include "app/bot/BotScreens.h"

#include <array>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace bot {
namespace {

// The buttons the bot answers, by what they say, first choice first.
constexpr std::array<std::string_view, 4> kDuringPlay{"NoThanks", "Close", "Continue", "No"};
constexpr std::array<std::string_view, 2> kAtTheEnd{"Next", "Retry"};

// A button by that name that is on the screen and would take a tap at its centre.
const engine::UiTarget* Shown(const engine::UiFrame& screen, std::string_view name) {
    for (const engine::UiTarget& target : screen.targets) {
        const engine::Button* button = target.button.get();
        if (button == nullptr || !button->interactable || button->gameObject().name() != name) continue;
        const auto centre = engine::CentreOf(screen, button->gameObject());
        if (!centre) continue;
        const engine::UiTarget* top = engine::HitAt(screen, *centre).element;
        if (top != nullptr && top->button.get() == button) return top;
    }
    return nullptr;
}

// The outcome an end screen on the screen shows: its "Next" for a win, a "Retry" alone for a loss.
Outcome OutcomeOn(const engine::UiFrame& screen) {
    if (Shown(screen, "Next") != nullptr) return Outcome::Won;
    if (Shown(screen, "Retry") != nullptr) return Outcome::Lost;
    return Outcome::None;
}

}  // namespace

Outcome BotScreens::ShownOutcome(const engine::World& world) {
    if (!engine::ShowsButtons(world)) return Outcome::None;
    return OutcomeOn(engine::LayOutUi(world, engine::ScreenContext()));
}

ScreenAnswer BotScreens::Answer(engine::World& world, bool playOn) {
    ScreenAnswer answer;
    answer.up = engine::ShowsButtons(world);
    if (!answer.up) return answer;
    const engine::UiFrame screen = engine::LayOutUi(world, engine::ScreenContext());
    answer.shown = OutcomeOn(screen);
    auto click = [&](const engine::UiTarget& target) {
        const engine::GameObject& object = target.button->gameObject();
        BotClick made;
        made.path = engine::io::PathOf(object);
        made.at = *engine::CentreOf(screen, object);
        made.result = engine::ClickAt(world, screen, made.at);
        return made;
    };
    for (std::string_view name : kDuringPlay) {
        if (const engine::UiTarget* target = Shown(screen, name)) {
            answer.click = click(*target);
            return answer;
        }
    }
    if (!playOn) return answer;
    for (std::string_view name : kAtTheEnd) {
        if (const engine::UiTarget* target = Shown(screen, name)) {
            answer.click = click(*target);
            return answer;
        }
    }
    return answer;
}

}  // namespace bot
