// app/bot/BotScreens.h: the screens with buttons that come up over play, as the bot answers
// them: it turns down the level's video offer, closes pop-ups, goes on from the pause menu, and on
// an end screen reads the outcome and, when asked to play on, takes the next level or a retry. It
// clicks the centre of the button as the screen shows it, through the same hit test as a tap or a
// script's click, so only what is on top there takes it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/HitTest.h"

namespace engine {
class World;
}

namespace bot {

/// How a level ended, as its end screen shows.
enum class Outcome { None, Won, Lost };

/// A click the bot made.
struct BotClick {
    std::string path;         ///< the path of the button's object
    engine::Vec2 at{0.0f};    ///< the window point clicked, pixels
    engine::UiClick result;   ///< what took it
};

/// What the screen showed and the bot's answer to it.
struct ScreenAnswer {
    bool up = false;                ///< a screen with buttons is up
    Outcome shown = Outcome::None;  ///< the outcome an end screen shows, else None
    std::optional<BotClick> click;  ///< the button it tapped, if any
};

/// Reads the screen and answers what is up. The screen is laid out only while some button is
/// up (engine::ShowsButtons), so that a tick of play costs no layout.
class BotScreens {
public:
    /// The outcome shown now (an end screen is up), else None.
    static Outcome ShownOutcome(const engine::World& world);
    /// Reads the outcome shown, and taps the one button the bot answers the screen with now, if
    /// any: the offer's "no thanks", a pop-up's close, the pause menu's continue, the quit
    /// question's no, and on an end screen (only when `playOn`) the next level or a retry.
    static ScreenAnswer Answer(engine::World& world, bool playOn);
};

}  // namespace bot
