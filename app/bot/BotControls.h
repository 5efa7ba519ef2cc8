// app/bot/BotControls.h: the bot's hands: what it wants (a point to look at, a direction to walk,
// fire, reload, a weapon) turned into the input names the game reads, fed once a tick. Looking
// goes through the look axes ("Mouse X", "Mouse Y") as a mouse turns the view, a step at a time
// toward the point; walking through the four walk buttons, picked from where the view faces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Input;
class Transform;
}  // namespace engine

namespace bot {

/// What the bot's hands do this tick.
struct Hands {
    std::optional<engine::Vec3> lookAt;  ///< a world point to turn the view to
    float turn = 0.0f;                   ///< or a turn of the view, degrees to the right
    engine::Vec3 walk{0.0f};             ///< a horizontal direction to walk (zero: stand)
    bool fire = false;                   ///< press fire (let go on the next tick, so every press counts)
    bool reload = false;
    bool use = false;
    bool jump = false;
    int weapon = 0;                      ///< a weapon number to raise (1..9), 0 none
};

/// Feeds the input from the hands, tick after tick.
class BotControls {
public:
    /// Look input per degree of turn, at the view's sensitivity `degreesPerUnit` (> 0).
    static float LookUnits(float degrees, float degreesPerUnit);
    /// The yaw (degrees, right positive from +z) and pitch (degrees, up positive) of a direction.
    static engine::Vec2 Angles(engine::Vec3 direction);

    /// Feeds this tick's input for the view and the hands.
    void Feed(engine::Input& input, const engine::Transform& view, float degreesPerUnit, const Hands& hands);
    /// Lets go of everything (a screen with buttons is up).
    void Release(engine::Input& input);

private:
    void Button(engine::Input& input, const std::string& name, bool held);

    std::vector<std::string> held_;  // buttons held now
    bool fired_ = false;             // fire was held last tick
    bool used_ = false;
    bool reloaded_ = false;
    bool jumped_ = false;
    int switched_ = 0;
};

}  // namespace bot
