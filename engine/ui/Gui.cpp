/*
 * Matches queued clicks to immediate-mode buttons while they are drawn: each Button call records
 * itself and takes at most one waiting click, and Render ends the pass by dropping unclaimed
 * clicks and publishing the drawn list.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Gui* Gui::Current() {
    World* w = World::Current();
    return w != nullptr ? w->GetSubsystem<Gui>() : nullptr;
}

bool Gui::Button(GuiRect rect, std::string_view label) {
    Gui* gui = Current();
    if (gui == nullptr) return false;
    gui->drawing_.push_back(GuiButton{rect, std::string(label)});
    return gui->Take(rect, label);
}

bool Gui::Take(const GuiRect& rect, std::string_view label) {
    auto it = std::find_if(clicks_.begin(), clicks_.end(), [&](const PendingClick& c) {
        return c.label ? *c.label == label : rect.Contains(c.x, c.y);
    });
    if (it == clicks_.end()) return false;
    clicks_.erase(it);  // one click presses one button once
    return true;
}

void Gui::Click(float x, float y) { clicks_.push_back(PendingClick{std::nullopt, x, y}); }

void Gui::ClickLabel(std::string label) { clicks_.push_back(PendingClick{std::move(label), 0.0f, 0.0f}); }

void Gui::Render(World& /*world*/) {
    clicks_.clear();
    shown_ = std::move(drawing_);
    // A moved-from vector is left in an unspecified state, so it is emptied before the next pass
    // appends to it.
    drawing_.clear();
}

}  // namespace engine
