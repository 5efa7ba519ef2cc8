// A fresh world for the menu and selection screens: the store, the statics and the log start
// empty, a host bridge records every call to the host app, and every scene the screens open
// exists (empty), so that a test can see which one was asked for.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/host/AndroidTool.h"
#include "tests/support/GameTest.h"

namespace frontend::test {

class FrontendTest : public game::test::GameTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    FrontendTest() {
        world.AddSubsystem<engine::AnimationSystem>();
        for (const char* name : {"Menu", "Main", "Loading", "Levels", "Level2", "Level3", "Level4",
                                 "Level5", "Weapons", "House", "Office"}) {
            world.scenes().Register({name, {}, [](engine::World&) {}});
        }
    }

    /// Registers a scene built by `build` and loads it now.
    void Open(const std::string& name, std::function<void(engine::World&)> build) {
        world.scenes().Register({name, {}, std::move(build)});
        ASSERT_TRUE(world.LoadSceneNow(name));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// The scene asked for and not loaded yet ("" when none).
    std::string Requested() const { return world.scenes().pending().value_or(""); }
    /// The host reports the rewarded video of this request type as watched (next frame).
    void VideoWatched(const std::string& type = "1") {
        bridge.Post(host::AndroidTool::objName, "AdSuccessCallBack", type);
        Frames(1);
    }
    /// The names of the host methods called so far, in order.
    std::vector<std::string> HostMethods() const {
        std::vector<std::string> out;
        for (const engine::HostCall& call : bridge.calls()) out.push_back(call.method);
        return out;
    }
    /// Clicks the button on an object, as a player's tap would; false when nothing ran.
    static bool Click(engine::GameObject* object) {
        engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    /// Warnings and errors written so far.
    static std::size_t Problems() { return engine::Log::ProblemCount(); }

    engine::World world;
    engine::HostBridge& bridge = world.AddSubsystem<engine::HostBridge>();
};

}  // namespace frontend::test
