// app/ScriptPlayer.h: plays a script's actions between frames. An action at run time t runs
// before the first frame that starts at or after t (t = 0: before the first frame); actions due
// at the same point run in file order, after the releases of earlier presses that fall due there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/math/Types.h"

namespace engine {
class HostBridge;
class Input;
class Store;
class World;
}  // namespace engine

namespace app {

/// Where a script's click landed and what took it.
struct ClickRecord {
    double t = 0.0;                  ///< run time, seconds
    std::string path;                ///< the path the action named
    std::optional<engine::Vec2> at;  ///< the window point clicked; none when the element was not on the screen
    std::string hit;                 ///< the path of the element that took the click; "" when none did
    std::optional<std::string> gui;  ///< or the label of the immediate-mode button that took it
    std::string button;              ///< the path of the button the click reached; "" when none
    bool pressed = false;            ///< that button ran its listeners
};

/// What the actions of a script act on.
struct ScriptTargets {
    engine::World& world;
    engine::Input& input;
    engine::HostBridge& host;
    engine::Store& store;
    std::vector<ClickRecord>* clicks = nullptr;  ///< where clicks are noted; null: nowhere
};

/// Runs a script's actions as their time comes.
class ScriptPlayer {
public:
    /// Takes the checked actions and the frame step (seconds, > 0).
    ScriptPlayer(std::vector<ScriptAction> actions, double step);

    /// Runs what is due once `frame` frames have run (before the next frame). Throws ScriptError
    /// when an action names something the scene does not have, or a call's argument does not fit.
    /// A click lands at the centre of the named button as the screen shows it now, and reaches
    /// whatever is on top there (engine/ui/HitTest.h).
    void RunDue(long frame, const ScriptTargets& targets);

    /// Every action that has run, with the frame after which it ran, in the order they ran.
    const std::vector<std::pair<long, const ScriptAction*>>& ran() const { return ran_; }

    /// The frame after which an action at run time t runs (see the header comment).
    static long DueFrame(double t, double step);
    /// The number of frames a press or an axis value lasts: one at least.
    static long HoldFrames(double seconds, double step);

private:
    struct Release {
        long frame;
        bool axis;  // an axis goes back to 0, a button is let go
        std::string name;
    };
    struct Pending {
        long frame;
        ScriptAction action;
    };

    void Run(const ScriptAction& action, long frame, const ScriptTargets& targets);
    void Click(const ScriptAction& action, const ClickAction& click, long frame, const ScriptTargets& targets) const;

    double step_;
    std::vector<Pending> pending_;   // in due order, file order within a frame
    std::size_t next_ = 0;
    std::vector<Release> releases_;  // in the order the presses ran
    std::vector<std::pair<long, const ScriptAction*>> ran_;
};

}  // namespace app
