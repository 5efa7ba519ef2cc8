// app/desktop/Window.h: SDL's video and game-pad library and the game's window with its OpenGL
// 3.3 core context (vsync when the display allows it).
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace desktop {

/// True when a display may be there: DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names
/// the driver to use (SDL's offscreen one needs no display at all). Whether SDL can really open
/// it is known only when SdlLibrary::Open tries.
bool DisplayNamed();

/// SDL's video, event and game-pad parts, started while this lives.
class SdlLibrary {
public:
    /// Starts SDL's video (and game pads, when they can start); null and `problem` when there
    /// is no video device.
    static std::unique_ptr<SdlLibrary> Open(std::string& problem);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    SdlLibrary() = default;
};

/// What the window looks like.
struct WindowOptions {
    int width = 1280;          ///< pixels
    int height = 720;          ///< pixels
    bool fullscreen = false;   ///< the desktop's resolution, borderless
};

/// The window and its GL context (current on this thread while the window lives).
class Window {
public:
    /// Opens the window; null and `problem` when the window or an OpenGL 3.3 core context cannot
    /// be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& problem);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels.
    void Size(int& width, int& height) const;
    /// Shows the frame drawn.
    void Swap();
    /// Fills the screen (the desktop's resolution, borderless) or goes back to a window; false
    /// when the display refused (the window stays as it was).
    bool SetFullscreen(bool fullscreen);
    /// Whether the display waits for its refresh on Swap (else the front end paces itself).
    bool vsync() const { return vsync_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace desktop
