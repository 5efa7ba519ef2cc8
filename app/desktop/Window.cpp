/*
 * Starts SDL and makes the game's window with its GL context, handing each over as a unique_ptr
 * that closes it again. Both Open functions report failure as null plus a text in `problem`. The
 * SdlLibrary has to be opened before the Window and outlive it, since its destructor shuts SDL
 * down.
 */
#include "app/desktop/Window.h"

#include <cstdlib>

#include <fmt/format.h>

namespace desktop {
namespace {

// The window's title: "Horror shooter".
constexpr const char* kTitle = "恐怖射击";

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

std::unique_ptr<SdlLibrary> SdlLibrary::Open(std::string& problem) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        problem = fmt::format("no video device: {}", SDL_GetError());
        // `problem` already holds its copy of SDL's error text, which quitting may clear.
        SDL_Quit();
        return nullptr;
    }
    // Game pads are welcome but not needed.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return std::unique_ptr<SdlLibrary>(new SdlLibrary());
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& problem) {
    // SDL reads these attributes while creating the window and context, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                       options.height, flags);
    if (window->window_ == nullptr) {
        problem = fmt::format("no window: {}", SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    // On this return the unique_ptr runs ~Window, which destroys the window already made.
    if (window->context_ == nullptr) {
        problem = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    // SDL returns 0 when it accepts the interval; a refusal does not fail Open, it only leaves
    // vsync_ false.
    window->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for; either may be null after a failed Open.
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Window::Size(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool Window::SetFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace desktop
