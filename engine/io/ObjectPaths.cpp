/*
 * Builds an object's slash-separated path by climbing its parents, and finds objects by path: the
 * first part picks a root by name, and Transform::Find resolves the rest below it.
 */
#include "engine/io/ObjectPaths.h"

#include "engine/core/World.h"

namespace engine::io {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    // Names go on the front while climbing: "Yes", then "Image/Yes", then "Panel/Image/Yes".
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

namespace {
GameObject* FindUnder(const std::vector<Transform*>& roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* root : roots) {
        if (root->gameObject().name() != rootName) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        // No later root of the same name is tried when this one lacks the rest.
        Transform* found = root->Find(path.substr(slash + 1));
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    return nullptr;
}
}  // namespace

GameObject* FindByPath(const World& world, std::string_view path) {
    return FindUnder(world.roots(), path);
}

GameObject* FindInTemplate(const GameObject& templateRoot, std::string_view path) {
    return FindUnder({&templateRoot.transform()}, path);
}

}  // namespace engine::io
