// engine/ui/HitTest.h: what a click at a window point reaches, by the rule written at the top of
// engine/ui/UiLayout.h, and the click itself. The window's mouse and the runner's scripted
// clicks both go through here, so a script reaches only what a player could tap.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/ShownButtons.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class World;

/// What is under a window point.
struct UiHit {
    const GuiButton* gui = nullptr;     ///< an immediate-mode button there (it takes the click first)
    const UiTarget* element = nullptr;  ///< else the top-most canvas element there that takes clicks
};
/// What is under a window point of the frame (both null: nothing takes a click there).
UiHit HitAt(const UiFrame& frame, Vec2 point);

/// The window point at the centre of an object's element as laid out: its button face when it
/// has one, else the first thing drawn for it that takes clicks; none when it is not on the
/// screen (inactive, shrunk to nothing, or nothing of it takes clicks).
std::optional<Vec2> CentreOf(const UiFrame& frame, const GameObject& object);

/// What a click did.
struct UiClick {
    std::optional<std::string> gui;  ///< the label of the GUI button that took it
    Ref<GameObject> element;         ///< else the element that took it; empty when nothing did
    Ref<Button> button;              ///< the button the element handed it to; empty when none
    bool pressed = false;            ///< that button ran its listeners (it was interactable)
    /// True when something on the screen took the click.
    bool taken() const { return gui.has_value() || element.get() != nullptr; }
};

/// Clicks at a window point as the mouse does: a GUI button there gets the click in the next GUI
/// pass (queued on the world's Gui module); else the button of the top-most element there is
/// clicked now (its listeners run now; an exception from one goes to the caller).
UiClick ClickAt(World& world, const UiFrame& frame, Vec2 point);

/// Lightens the face of the button a click at the pointer would reach (the hover highlight).
void Highlight(UiFrame& frame, Vec2 pointer);

/// Whether a screen with buttons is up: an enabled, interactable Button on an object active in
/// the hierarchy and not shrunk to nothing (engine/ui/Canvas.h, PlacementOf), or an
/// immediate-mode GUI button drawn in the last GUI pass. The cursor is kept free for it.
bool ShowsButtons(const World& world);

}  // namespace engine
