/*
 * Keeps the scene table, whose vector positions are the build indices, along with the pending
 * request and the load handlers. LoadScene only checks a request and records its name in pending_;
 * no scene is built here. Both forms of request end as a name, and names are found by a linear
 * search.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int SceneManager::Register(SceneDefinition definition) {
    int index = IndexOf(definition.name);
    if (index >= 0) {
        // Overwriting in place leaves the other build indices unchanged.
        scenes_[static_cast<std::size_t>(index)] = std::move(definition);
        return index;
    }
    scenes_.push_back(std::move(definition));
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SceneDefinition* SceneManager::At(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    // Points into the vector, so a later Register may leave it dangling.
    return &scenes_[static_cast<std::size_t>(index)];
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& s : scenes_) names.push_back(s.name);
    return names;
}

void SceneManager::LoadScene(std::string_view name) {
    if (IndexOf(name) < 0) {
        // A refused request leaves an earlier pending one in place.
        Log::Errorf("scene \"{}\" is not in the scene table; staying on \"{}\"", name, active_);
        return;
    }
    pending_ = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    const SceneDefinition* scene = At(buildIndex);
    if (scene == nullptr) {
        Log::Errorf("no scene has build index {}; staying on \"{}\"", buildIndex, active_);
        return;
    }
    pending_ = scene->name;
}

int SceneManager::AddSceneLoadedHandler(std::function<void(const std::string&)> handler) {
    // Ids count up and are not reused after removal, so an old id cannot remove a newer handler.
    handlers_.push_back(Handler{nextHandlerId_, std::move(handler)});
    return nextHandlerId_++;
}

void SceneManager::RemoveSceneLoadedHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

}  // namespace engine
