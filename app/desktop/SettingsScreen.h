// app/desktop/SettingsScreen.h: the settings screen the window draws over the game when the game
// asks for it (engine::Platform::OpenSettings, from the "设置" buttons): the volumes, the mouse's
// look speed, inverted look, the field of view, fullscreen and the keys, with Chinese labels.
//
// It is the front end's own overlay, laid out on the game's 1280 × 720 canvas (scaled and centred
// in the window as the game's UI is) and drawn as window-space draws of the UI overlay. While it
// is open it takes every click and key: a number has a "−" and a "+" button and a bar that can be
// clicked or dragged; a flag is one button that switches it; a key's button waits for the next
// key pressed (Escape lets it be, the front end's own keys are refused). "恢复默认" puts every
// setting back to its default, "返回" or Escape closes the screen. The values change as they are
// set: the front end reads `settings()` every frame and applies what changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "app/desktop/Settings.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiLayout.h"

namespace desktop {

/// The settings screen's state and layout (no window needed: tests drive it with points).
class SettingsScreen {
public:
    /// A closed screen holding these settings.
    explicit SettingsScreen(Settings settings = {});

    /// Whether the screen is shown.
    bool open() const { return open_; }
    /// Shows the screen.
    void Open();
    /// Hides the screen (a key waited for is let be).
    void Close();

    /// The settings as the screen has set them.
    const Settings& settings() const { return settings_; }
    /// Replaces the settings (the screen shows them from the next layout on).
    void SetSettings(const Settings& settings) { settings_ = settings; }
    /// The action whose new key is waited for, if any.
    std::optional<std::string_view> waitingForKey() const;

    /// The mouse's left button went down at a window point (taken whatever is there).
    void MouseDown(engine::Vec2 point);
    /// The mouse moved (a bar being dragged follows it).
    void MouseMove(engine::Vec2 point);
    /// The mouse's left button went up.
    void MouseUp();
    /// A key went down: the key waited for, or Escape to close.
    void KeyDown(SDL_Scancode key);

    /// Lays the screen out for a window (the canvas fitted into it, texts measured as the window
    /// draws them) and returns its draws; clicks are tested against this layout until the next.
    /// The control under `pointer` is drawn lighter.
    engine::UiFrame LayOut(const engine::UiContext& context, std::optional<engine::Vec2> pointer);

    /// The centre of a control in the last layout, by its id ("masterVolume-", "masterVolume+",
    /// "masterVolume" for its bar, "invertLook", "key:Jump", "defaults", "back"); none when the
    /// last layout had no such control.
    std::optional<engine::Vec2> CentreOf(std::string_view id) const;
    /// The id of the control a click at a window point reaches in the last layout ("" for none).
    std::string ControlAt(engine::Vec2 point) const;

private:
    struct Control {
        std::string id;
        engine::GuiRect rect;  // window pixels
    };
    const Control* Find(engine::Vec2 point) const;
    void Press(const Control& control, engine::Vec2 point);
    void SetFromBar(const Control& bar, float x);

    Settings settings_;
    bool open_ = false;
    std::optional<std::string> waiting_;   // the action whose key is waited for
    std::optional<std::string> dragging_;  // the bar being dragged
    std::string note_;                     // one line under the keys (a refused key)
    std::vector<Control> controls_;        // the last layout's controls
};

}  // namespace desktop
