// The window's session is the headless runner's session: the same set-up (app/GameSetup.h) with
// the same modules, read from the content folder the session was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/desktop/DesktopApp.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A content folder of its own: one scene, a layer matrix where layers 8 and 9 pass through each
// other, and agents of 0.25 m radius (the game's own content has neither).
class OwnContent : public ::testing::Test {
protected:
    OwnContent() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("desktop-setup-" + std::to_string(rd()));
        fs::create_directories(root / "scenes");
        Write("scenes.json", R"({"scenes": [{"name": "Yard", "file": "scenes/Yard.json"}]})");
        Write("scenes/Yard.json", R"({"objects": [{"name": "Gate"}]})");
        Write("physics.json", R"({"ignore": [[8, 9]]})");
        Write("navigation.json", R"({"agentRadius": 0.25})");
    }
    ~OwnContent() override { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(OwnContent, TheWindowAndTheRunnerSetUpTheSameModulesFromTheSameContent) {
    app::RunOptions run;
    run.scene = "Yard";
    run.contentRoot = root;
    run.store = root / "run.db";
    DesktopOptions window;
    window.scene = "Yard";
    window.contentRoot = root;
    window.store = root / "window.db";

    std::vector<std::vector<std::string_view>> modules;
    for (const app::SetupOptions& setup : {app::SetupFor(run), SetupFor(window)}) {
        EXPECT_EQ(setup.contentRoot, root);
        app::SetupError error;
        const std::unique_ptr<app::GameSession> session = app::GameSession::Create(setup, error);
        ASSERT_NE(session, nullptr) << error.message;
        EXPECT_EQ(session->content().root(), root);
        modules.push_back(session->moduleNames());

        // The settings of the session's own content folder, not the game's.
        const auto* physics = session->world().GetSubsystem<engine::PhysicsWorld>();
        ASSERT_NE(physics, nullptr);
        EXPECT_FALSE(physics->layers().Collides(8, 9)) << "the layer matrix of " << setup.contentRoot;
        const auto* nav = session->world().GetSubsystem<engine::Navigation>();
        ASSERT_NE(nav, nullptr);
        EXPECT_FLOAT_EQ(nav->settings().agentRadius, 0.25f) << "the navigation settings of " << setup.contentRoot;
        ASSERT_TRUE(session->LoadFirstScene());
        EXPECT_EQ(session->world().scenes().activeSceneName(), "Yard");
    }
    EXPECT_EQ(modules[0], (std::vector<std::string_view>{"host", "input", "physics", "nav", "anim", "audio", "gui", "image effects"}));
    EXPECT_EQ(modules[1], modules[0]);
}

}  // namespace
}  // namespace desktop
