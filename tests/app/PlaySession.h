// A game session on the real content, run in-process a frame at a time, as the window runs it:
// the screen at a chosen window size, taps where a player's would land, the input module to
// press buttons on and to read the cursor lock from, and the screen as laid out for the window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace app::test {

/// A window size, pixels.
struct WindowSize {
    const char* name;
    int width, height;
};
/// The window shapes a player's screen may have: 16:9, 4:3 and 21:9.
inline constexpr WindowSize kWindowSizes[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}, {"21:9", 1680, 720}};

class PlaySession {
public:
    /// Builds the session on the game's content with store keys written first (and the chosen
    /// level, when given) and loads the scene; `ok()` says whether it did (the failure is reported).
    explicit PlaySession(const std::string& scene, std::vector<std::pair<std::string, int>> keys = {},
                         WindowSize window = kWindowSizes[0], std::optional<int> level = std::nullopt) {
        SetupOptions options;
        options.scene = scene;
        options.level = level;
        options.contentRoot = engine::io::Content::DefaultRoot();
        options.setInts = std::move(keys);
        SetupError error;
        session_ = GameSession::Create(options, error);
        if (session_ == nullptr) {
            ADD_FAILURE() << error.message;
            return;
        }
        SetWindow(window);
        if (!session_->LoadFirstScene()) {
            ADD_FAILURE() << "the scene " << scene << " did not load";
            session_.reset();
        }
    }
    ~PlaySession() { engine::Screen::SetSize(1280, 720); }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    bool ok() const { return session_ != nullptr; }
    engine::World& world() { return session_->world(); }
    engine::Input& input() { return session_->input(); }

    /// The window the game sees from the next frame on (the screen texts lay out for it).
    void SetWindow(WindowSize window) {
        window_ = window;
        engine::Screen::SetSize(window.width, window.height);
    }
    /// Runs frames at 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world().RunFrame(1.0f / 60.0f);
    }
    /// Holds an input button for one frame.
    void Press(const std::string& name) {
        input().SetButton(name, true);
        Frames(1);
        input().SetButton(name, false);
        Frames(1);
    }
    /// The object at a path, or null (reported).
    engine::GameObject* Find(const std::string& path) {
        engine::GameObject* object = engine::io::FindByPath(world(), path);
        if (object == nullptr) ADD_FAILURE() << "no object at " << path;
        return object;
    }
    /// The screen as the window lays it out now.
    engine::UiFrame Screen() const {
        engine::UiContext context;
        context.canvas = engine::FitCanvas(window_.width, window_.height);
        context.windowSize = {static_cast<float>(window_.width), static_cast<float>(window_.height)};
        return engine::LayOutUi(session_->world(), context);
    }
    /// Taps the centre of the button at a path as the screen shows it now; what the tap did.
    engine::UiClick Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (object == nullptr) return {};
        const engine::UiFrame screen = Screen();
        const auto at = engine::CentreOf(screen, *object);
        if (!at) {
            ADD_FAILURE() << path << " is not on the screen";
            return {};
        }
        return engine::ClickAt(world(), screen, *at);
    }

private:
    std::unique_ptr<GameSession> session_;
    WindowSize window_ = kWindowSizes[0];
};

}  // namespace app::test
