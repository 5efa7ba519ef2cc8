/*
 * Finds components and texts by walking the transform tree or by looking at one object. The
 * scene-wide search hands a callback to the recursive visitor. When the callback returns false,
 * that false passes up through each level and ends the walk, so the result is the first match in
 * visiting order.
 */
#include "app/SceneQueries.h"

#include "engine/core/Core.h"
#include "engine/ui/Ui.h"

namespace app {
namespace {

// Visits the object and everything below it, depth first in sibling order; stops when f says so.
template <class F>
bool Visit(const engine::Transform& t, F& f) {
    if (!f(t.gameObject())) return false;
    for (const engine::Transform* child : t.children()) {
        if (!Visit(*child, f)) return false;
    }
    return true;
}

}  // namespace

engine::Component* FindFirstComponent(const engine::World& world, const engine::TypeInfo& type,
                                      bool enabledOnly) {
    engine::Component* found = nullptr;
    for (const bool activePass : {true, false}) {
        auto look = [&](const engine::GameObject& go) {
            // True skips this object's components but not its children. The second pass relies on
            // that, because it reaches inactive objects through their active parents.
            if (go.activeInHierarchy() != activePass) return true;
            for (const auto& c : go.components()) {
                if (c->type().IsA(type) && (!enabledOnly || c->enabled())) {
                    found = c.get();
                    return false;
                }
            }
            return true;
        };
        for (const engine::Transform* root : world.roots()) {
            // A false from the visitor can only mean that the callback has set the result.
            if (!Visit(*root, look)) return found;
        }
    }
    return nullptr;
}

engine::Component* FindComponentOn(const engine::GameObject& object, const engine::TypeInfo& type) {
    for (const auto& c : object.components()) {
        if (c->type().IsA(type) && c->enabled()) return c.get();
    }
    return nullptr;
}

std::vector<std::string> TextsOn(const engine::GameObject& object) {
    std::vector<std::string> texts;
    for (const auto& c : object.components()) {
        // Each component adds at most one entry, and an empty text still gets its place in the
        // list.
        if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) {
            texts.push_back(text->text);
        } else if (const auto* screen = dynamic_cast<const engine::ScreenText*>(c.get())) {
            texts.push_back(screen->text);
        } else if (const auto* mesh = dynamic_cast<const engine::TextMesh*>(c.get())) {
            texts.push_back(mesh->text);
        }
    }
    return texts;
}

}  // namespace app
