// engine/core/SceneManager.h: the table of scenes (names and build indices) and scene loads.
// A load asked for during a frame takes effect at the end of that frame; the code after the
// request still runs and its writes count.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// How to make one scene.
struct SceneDefinition {
    std::string name;
    /// Checks the scene's content before anything is unloaded; returns an error text or "".
    /// May be empty (nothing to check).
    std::function<std::string()> check;
    /// Creates the scene's objects in the world.
    std::function<void(World&)> build;
};

/// The scene table and the state of scene loading of one world.
class SceneManager {
public:
    /// Adds a scene at the next build index (or replaces one of the same name, keeping its index).
    int Register(SceneDefinition definition);
    /// Forgets every scene.
    void Clear() { scenes_.clear(); }
    /// Build index of a scene name, or -1.
    int IndexOf(std::string_view name) const;
    /// Number of scenes in the table.
    int count() const { return static_cast<int>(scenes_.size()); }
    /// Scene at a build index, or null.
    const SceneDefinition* At(int index) const;
    /// Every scene name, in build order.
    std::vector<std::string> Names() const;

    /// Asks for a scene by name; it loads at the end of the frame. The last request wins.
    void LoadScene(std::string_view name);
    /// Asks for a scene by build index.
    void LoadScene(int buildIndex);
    /// The scene asked for and not yet loaded, if any.
    const std::optional<std::string>& pending() const { return pending_; }

    /// Name of the active scene ("" before the first load).
    const std::string& activeSceneName() const { return active_; }
    /// Build index of the active scene, or -1.
    int activeSceneIndex() const { return IndexOf(active_); }

    /// Adds a handler called after each scene load with the scene's name; returns its id.
    int AddSceneLoadedHandler(std::function<void(const std::string&)> handler);
    /// Removes a handler.
    void RemoveSceneLoadedHandler(int id);

private:
    friend class World;
    std::vector<SceneDefinition> scenes_;
    std::optional<std::string> pending_;
    std::string active_;
    struct Handler {
        int id;
        std::function<void(const std::string&)> call;
    };
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
};

}  // namespace engine
