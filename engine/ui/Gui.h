// engine/ui/Gui.h: immediate-mode GUI buttons, drawn and tested inside OnGUI. A button reports
// true once per click: a click is queued between frames (by the desktop front end, the runner or
// a test) and taken by the first button of the next GUI pass that it falls on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

/// A screen rectangle in pixels from the top-left corner.
struct GuiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

/// One button drawn in a GUI pass.
struct GuiButton {
    GuiRect rect;
    std::string label;
};

/// The immediate-mode GUI of one world (add it as a module: it closes each GUI pass).
class Gui : public Subsystem {
public:
    std::string_view name() const override { return "gui"; }
    /// The GUI of the current world, or null.
    static Gui* Current();

    /// A button in this GUI pass: drawn at rect with a label; true once when a queued click falls
    /// on it. Outside a world with a Gui module it is never pressed.
    static bool Button(GuiRect rect, std::string_view label);

    /// Queues a click at a screen point for the next GUI pass.
    void Click(float x, float y);
    /// Queues a click on the first button with this label in the next GUI pass.
    void ClickLabel(std::string label);
    /// The buttons drawn in the last finished pass (for the front end and reports).
    const std::vector<GuiButton>& buttons() const { return shown_; }

    /// The GUI pass is over: unclaimed clicks are dropped, the drawn buttons kept.
    void Render(World& world) override;

private:
    struct PendingClick {
        std::optional<std::string> label;
        float x = 0.0f, y = 0.0f;
    };
    bool Take(const GuiRect& rect, std::string_view label);

    std::vector<PendingClick> clicks_;   // queued for the coming pass
    std::vector<GuiButton> drawing_;     // drawn in the pass under way
    std::vector<GuiButton> shown_;       // drawn in the last finished pass
};

}  // namespace engine
