/*
 * Fits a fixed-size canvas into a window and places objects on it. FitCanvas yields the view that
 * both point conversions take, and these undo each other. The other functions climb parent links:
 * PlacementOf measures an object from the root that CanvasRootOf picks.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

CanvasView FitCanvas(int windowWidth, int windowHeight) {
    // Clamping to 1 keeps the scale above zero for a window of no size, as WindowToCanvas divides
    // by it.
    const auto w = static_cast<float>(std::max(windowWidth, 1));
    const auto h = static_cast<float>(std::max(windowHeight, 1));
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    return {scale, 0.5f * (w - kCanvasWidth * scale), 0.5f * (h - kCanvasHeight * scale)};
}

// Canvas (0, 0) is the centre with y up; window y grows downwards, hence the minus.
Vec2 CanvasToWindow(const CanvasView& view, Vec2 canvas) {
    return {view.left + (0.5f * kCanvasWidth + canvas.x) * view.scale,
            view.top + (0.5f * kCanvasHeight - canvas.y) * view.scale};
}

Vec2 WindowToCanvas(const CanvasView& view, Vec2 window) {
    return {(window.x - view.left) / view.scale - 0.5f * kCanvasWidth,
            0.5f * kCanvasHeight - (window.y - view.top) / view.scale};
}

bool InsideCanvas(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().layer() == kUiLayer) return true;
    }
    return false;
}

const Transform& CanvasRootOf(const GameObject& object) {
    const Transform* top = &object.transform();
    const Transform* canvas = nullptr;
    for (const Transform* t = top; t != nullptr; t = t->parent()) {
        // No early exit: a later match replaces this one, so the topmost wins.
        if (t->gameObject().layer() == kUiLayer) canvas = t;
        top = t;
    }
    return canvas != nullptr ? *canvas : *top;
}

Placement PlacementOf(const GameObject& object) {
    const Transform& root = CanvasRootOf(object);
    const Transform* self = &object.transform();
    if (self == &root) return {Vec2(self->localPosition()), Vec2(self->localScale())};
    // The chain below the root, top first; each level's scale applies to the levels below it.
    std::vector<const Transform*> chain;
    for (const Transform* t = self; t != &root; t = t->parent()) chain.push_back(t);
    Vec3 position{0.0f};
    Vec3 scale{1.0f};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Position comes before this level's own scale: 10 at scale 2, then a child at 3, gives 10
        // + 2 * 3 = 16. The root's own transform and all rotation stay out.
        position += scale * (*it)->localPosition();
        scale *= (*it)->localScale();
    }
    return {Vec2(position), Vec2(scale)};
}

}  // namespace engine
