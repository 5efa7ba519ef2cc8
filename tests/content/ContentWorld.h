// tests/content/ContentWorld.h: a world with the game's engine modules and the real content
// folder, for the tests that walk every scene of the scene table.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/EngineModules.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "tests/support/GameTest.h"

namespace content_test {

/// The names of the scene table, in build order (one entry naming the fault when it is bad).
inline std::vector<std::string> TableScenes() {
    engine::io::Content content(engine::io::Content::DefaultRoot());
    if (content.Load()) return {"the scene table cannot be read"};
    std::vector<std::string> names;
    for (const engine::io::SceneEntry& entry : content.scenes()) names.push_back(entry.name);
    return names;
}

/// A test name for a scene name (gtest names allow letters, digits and '_' only).
inline std::string SceneTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

/// Every component of type T in the scene, on inactive objects too, in hierarchy order.
template <class T>
std::vector<T*> AllInScene(const engine::World& world) {
    std::vector<T*> out;
    for (const engine::Transform* root : world.roots()) {
        for (T* found : root->gameObject().GetComponentsInChildren<T>(true)) out.push_back(found);
    }
    return out;
}

/// The object's path from its root, names joined by "/" (for failure messages).
inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent()) {
        path = up->gameObject().name() + "/" + path;
    }
    return path;
}

/// A fresh process with a world of every engine module and the content loaded and registered.
class ContentWorld : public game::test::GameTest {
protected:
    ContentWorld() { app::AddEngineModules(world, content.root()); }

    /// Checks and loads a scene and runs its first frame (everything has come alive and
    /// started, the navigation mesh is baked); false, with a failure, when it cannot.
    bool Load(const std::string& scene) {
        if (auto error = content.Load()) {
            ADD_FAILURE() << "the content folder cannot be read: " << error->Describe();
            return false;
        }
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) {
            ADD_FAILURE() << scene << ": " << error->Describe();
            return false;
        }
        if (!world.LoadSceneNow(scene)) {
            ADD_FAILURE() << scene << ": the scene does not load";
            return false;
        }
        world.RunFrame(kStep);
        return true;
    }

    /// Runs frames for this many simulated seconds.
    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) world.RunFrame(kStep);
    }

    static constexpr float kStep = 1.0f / 60.0f;
    engine::World world;
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

/// The same over each scene of the table, the scene as the parameter.
class EachScene : public ContentWorld, public ::testing::WithParamInterface<std::string> {};

}  // namespace content_test
