/*
 * Flattens a world's UI into one frame: a list of draws, and a list of click targets that may hold
 * the index of their face among the draws. LayOutUi adds world texts first, then walks the object
 * trees parent before child, then adds the immediate buttons, so later draws lie over earlier
 * ones. TargetAt searches the targets backwards to match that order, and Highlight recolours a
 * face in the finished frame through its index. Element sizes stay in canvas pixels until they are
 * multiplied by the object's scale and the canvas scale.
 */
#include "app/desktop/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Render.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GuiRect;
using engine::Vec2;

// The smallest face, before scaling; a longer text widens it.
constexpr Vec2 kButtonSize{100.0f, 44.0f};
constexpr float kButtonPadding = 10.0f;  // canvas pixels around a button's text, each side
constexpr Vec2 kIconSize{64.0f, 64.0f};
constexpr int kLabelSize = 13;           // canvas pixels: sprite names and fallback labels
constexpr int kScreenTextSize = 16;      // window pixels: a screen text of font size 0
constexpr int kWorldTextSize = 13;       // a world text of font size 0
constexpr float kWorldTextMetres = 1.0f / 40.0f;  // metres per font-size unit at character size 1
constexpr Color kFace{0.20f, 0.22f, 0.27f, 1.0f};
constexpr Color kFaceBorder{0.55f, 0.60f, 0.70f, 1.0f};
constexpr Color kIconBorder{0.10f, 0.10f, 0.12f, 0.9f};
constexpr Color kLabel{0.85f, 0.85f, 0.88f, 1.0f};
constexpr float kHoverLift = 0.15f;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A steady pastel colour for a sprite name, so that different icons look different.
Color SpriteTint(const std::string& sprite) {
    // An FNV-1a hash over the bytes gives a name the same colour on each run, which std::hash does
    // not promise. The cast keeps bytes above 127 from turning negative where char is signed.
    std::uint32_t hash = 2166136261u;
    for (const char c : sprite) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The hue runs from 0 to just under 6, one unit per switch case. A remainder of 90 gives hue
    // 1.5 and x = 0.5, so case 1 sets (0.5, 1, 0), which the channel formula softens to (0.6,
    // 0.75, 0.45).
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(hue)) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    // Saturation 0.4, value 0.75.
    auto channel = [](float v) { return 0.75f * (0.6f + 0.4f * v); };
    return {channel(r), channel(g), channel(b), 1.0f};
}

GuiRect CentredRect(Vec2 centre, Vec2 size) {
    return {centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y};
}

template <class T>
const T* Enabled(const engine::GameObject& object) {
    // Looks at the component's own flag; whether the object is active is checked by the callers.
    const T* c = object.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

// The nearest enabled button on the object or above it, up to its canvas root.
engine::Button* NearestButton(const engine::GameObject& object) {
    const engine::Transform& root = CanvasRootOf(object);
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* button = t->gameObject().GetComponent<engine::Button>(); button != nullptr && button->enabled()) {
            return button;
        }
        // Comes after the button test, so a button on the root itself still counts.
        if (t == &root) break;
    }
    return nullptr;
}

// Whether a button shows a text of its own: one on its object or a direct child.
bool HasOwnText(const engine::GameObject& object) {
    if (Enabled<engine::Text>(object) != nullptr) return true;
    for (const engine::Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf() && Enabled<engine::Text>(child->gameObject()) != nullptr) return true;
    }
    return false;
}

// Appends to one frame while holding references to it and to the context, so both must outlive the
// builder. Targets and guiFaces store positions in the draw list, which holds up because draws are
// only appended here; inserting or removing one would shift them.
class Builder {
public:
    Builder(const UiContext& context, UiFrame& frame) : c_(context), frame_(frame) {}

    void Visit(const engine::GameObject& object) {
        // An inactive object ends the walk here, so its whole subtree is left out.
        if (!object.activeInHierarchy()) return;
        Elements(object);
        for (const engine::Transform* child : object.transform().children()) Visit(child->gameObject());
    }

    void WorldText(const engine::TextMesh& text) {
        if (c_.camera == nullptr || text.text.empty()) return;
        const engine::Transform& pose = text.transform();
        const auto point = ProjectToWindow(*c_.camera, pose.position(), c_.windowSize);
        if (!point) return;
        const float metres = text.characterSize * static_cast<float>(text.fontSize > 0 ? text.fontSize : kWorldTextSize) *
                             kWorldTextMetres * std::fabs(pose.lossyScale().y);
        // At distance d the view is 2 · d · tan(fovY / 2) metres high. Font size 13 at character
        // size 1 is 0.325 m; 10 m away with a 90° view and a 720-pixel window that gives 0.325 ·
        // 720 / 20 = 11.7, drawn at size 12.
        const float pixels = metres * c_.windowSize.y / (2.0f * point->depth * std::tan(0.5f * c_.camera->fovY));
        // Too small to read or so close that it fills the view: not drawn.
        if (pixels < 4.0f || pixels > 400.0f) return;
        frame_.draws.emplace_back(UiText{text.text, point->pixel, static_cast<int>(std::lround(pixels)), text.color, TextAnchor::Centre});
    }

    void Gui(const std::vector<engine::GuiButton>& buttons) {
        for (const engine::GuiButton& button : buttons) {
            frame_.guiButtons.push_back(button);
            // Taken before the face is appended, so it is the face's index. guiFaces and
            // guiButtons grow together, and Highlight pairs them by position.
            frame_.guiFaces.push_back(frame_.draws.size());
            frame_.draws.emplace_back(UiRect{button.rect, kFace, kFaceBorder});
            const Vec2 centre{button.rect.x + 0.5f * button.rect.width, button.rect.y + 0.5f * button.rect.height};
            // Half the button's height, within limits: 30 pixels gives 15, while 100 pixels stops
            // at 40.
            const int size = std::clamp(static_cast<int>(std::lround(button.rect.height * 0.5f)), 10, 40);
            frame_.draws.emplace_back(UiText{button.label, centre, size, engine::kWhite, TextAnchor::Centre});
        }
    }

private:
    void Elements(const engine::GameObject& object) {
        const auto* button = Enabled<engine::Button>(object);
        const auto* image = Enabled<engine::Image>(object);
        const auto* text = Enabled<engine::Text>(object);
        const auto* screenText = Enabled<engine::ScreenText>(object);
        const engine::Renderer* icon = nullptr;
        if (const auto* renderer = Enabled<engine::Renderer>(object); renderer != nullptr && InsideCanvas(object)) {
            icon = renderer;
        }
        if (button == nullptr && image == nullptr && text == nullptr && screenText == nullptr && icon == nullptr) return;

        // Screen texts are placed by window fraction rather than on the canvas, so they are
        // handled before the scale test that can end this method.
        if (screenText != nullptr) ScreenTextOf(object, *screenText);
        if (button == nullptr && image == nullptr && text == nullptr && icon == nullptr) return;

        const Placement place = PlacementOf(object);
        // A mirrored object has a negative scale; without the absolute value its rectangles would
        // get negative sizes and contain no point.
        const Vec2 scale{std::fabs(place.scale.x), std::fabs(place.scale.y)};
        if (scale.x <= 0.0f || scale.y <= 0.0f) return;  // shrunk to nothing (a pop-in at its start)
        const Vec2 centre = CanvasToWindow(c_.canvas, place.position);
        const float px = c_.canvas.scale;
        engine::Button* handler = NearestButton(object);
        // The handler may be a button higher up, so one that is not interactable also fades the
        // images and texts below it.
        const bool dimmed = handler != nullptr && !handler->interactable;
        const float alpha = dimmed ? 0.5f : 1.0f;

        if (button != nullptr) {
            Vec2 size = kButtonSize;
            if (text != nullptr && !text->text.empty()) {
                const Vec2 measured = c_.measure(text->text, std::max(text->fontSize, 1));
                // Each side takes the larger value: a text of 120 × 20 needs 140 × 40 with
                // padding, which against 100 × 44 makes 140 × 44.
                size = glm::max(size, measured + Vec2(2.0f * kButtonPadding));
            }
            Color face = kFace;
            if (image != nullptr) {
                face = image->sprite.empty() ? Times(kFace, image->color) : Times(SpriteTint(image->sprite), image->color);
            }
            GuiRect rect = CentredRect(centre, size * scale * px);
            // The width shrinks after centring, so the left edge stays put and the face empties
            // from the right: a fill of 0.25 leaves 50 of 200 pixels. The click area shrinks with
            // it.
            if (image != nullptr) rect.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
            const std::size_t faceIndex = frame_.draws.size();
            frame_.draws.emplace_back(UiRect{rect, Faded(face, alpha), Faded(kFaceBorder, alpha)});
            // The search for the handler starts at this object, so here it is the object's own
            // button. The face index lets Highlight find the rectangle from any target of the same
            // button.
            frame_.targets.push_back({rect, engine::Ref<engine::Button>(handler), faceIndex});
            // The sprite's name is shown if the object has no text component. Otherwise the
            // object's name stands in, unless a text on it or on a direct child already labels it.
            if (image != nullptr && !image->sprite.empty() && text == nullptr) {
                Label(image->sprite, centre, scale, alpha);
            } else if (!HasOwnText(object)) {
                Label(object.name(), centre, scale, alpha);
            }
        } else if (image != nullptr) {
            // An image without a sprite is taken as a sheet over the whole canvas, not as an icon.
            const bool backdrop = image->sprite.empty();
            const Vec2 size = backdrop ? Vec2(kCanvasWidth, kCanvasHeight) : kIconSize;
            GuiRect rect = CentredRect(centre, size * scale * px);
            rect.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
            const Color color = backdrop ? image->color : Times(SpriteTint(image->sprite), image->color);
            frame_.draws.emplace_back(UiRect{rect, Faded(color, alpha), backdrop ? Color{0, 0, 0, 0} : kIconBorder});
            // A backdrop lets clicks through: fades and dims cover the screen even when clear.
            if (!backdrop) {
                // Even with no handler this target ends the search in TargetAt, so an icon blocks
                // clicks on what lies under it. It has no face index, so hovering lights the
                // handler's face instead.
                frame_.targets.push_back({rect, engine::Ref<engine::Button>(handler), std::nullopt});
                Label(image->sprite, centre, scale, alpha);
            }
        }
        if (icon != nullptr) {
            const GuiRect rect = CentredRect(centre, kIconSize * scale * px);
            // Only the first material is shown; without one, a default material supplies the
            // colour.
            const engine::Material material = icon->materials.empty() ? engine::Material{} : icon->materials.front();
            frame_.draws.emplace_back(UiRect{rect, Faded(material.color, alpha), kIconBorder});
            frame_.targets.push_back({rect, engine::Ref<engine::Button>(handler), std::nullopt});
            if (!material.mainTexture.empty()) Label(material.mainTexture, centre, scale, alpha);
        }
        if (text != nullptr && !text->text.empty()) {
            const int size = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale.y * px));
            if (size >= 1) {
                frame_.draws.emplace_back(UiText{text->text, centre, size, Faded(text->color, alpha), TextAnchor::Centre});
                // The text is measured at its unscaled font size and the result scaled, as for the
                // button's face, so the click area grows in step with it. Draw size 0 adds neither
                // text nor target.
                const Vec2 measured = c_.measure(text->text, std::max(text->fontSize, 1));
                frame_.targets.push_back({CentredRect(centre, measured * scale * px), engine::Ref<engine::Button>(handler), std::nullopt});
            }
        }
    }

    // Adds no target, because the element being labelled has already added one with the same
    // centre.
    void Label(const std::string& label, Vec2 centre, Vec2 scale, float alpha) {
        const int size = static_cast<int>(std::lround(static_cast<float>(kLabelSize) * scale.y * c_.canvas.scale));
        if (size >= 1) frame_.draws.emplace_back(UiText{label, centre, size, Faded(kLabel, alpha), TextAnchor::Centre});
    }

    void ScreenTextOf(const engine::GameObject& object, const engine::ScreenText& text) {
        if (text.text.empty()) return;
        const Vec2 fraction = PlacementOf(object).position;
        // The fraction and the offset count from the bottom left with y upwards, while window
        // pixels count downwards. In a 1280 × 720 window, fraction (0.5, 1) with offset (0, -10)
        // lands at (640, 10).
        const Vec2 at{fraction.x * c_.windowSize.x + text.pixelOffset.x,
                      c_.windowSize.y - (fraction.y * c_.windowSize.y + text.pixelOffset.y)};
        const int size = text.fontSize > 0 ? text.fontSize : kScreenTextSize;
        frame_.draws.emplace_back(UiText{text.text, at, size, text.color, TextAnchor::TopLeft});
    }

    const UiContext& c_;
    UiFrame& frame_;
};

}  // namespace

// Takes the smaller ratio so the whole canvas fits, and splits the spare room evenly. A 1920 ×
// 1200 window gives scale 1.5, left 0 and top 60. Sizes below 1 count as 1, which keeps the scale
// above 0 for the division in WindowToCanvas.
CanvasView FitCanvas(int windowWidth, int windowHeight) {
    const auto w = static_cast<float>(std::max(windowWidth, 1));
    const auto h = static_cast<float>(std::max(windowHeight, 1));
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    return {scale, 0.5f * (w - kCanvasWidth * scale), 0.5f * (h - kCanvasHeight * scale)};
}

// Canvas points count from the middle with y upwards. With scale 1.5, left 0 and top 60, the point
// (100, 50) lands at (1110, 525).
Vec2 CanvasToWindow(const CanvasView& view, Vec2 canvas) {
    return {view.left + (0.5f * kCanvasWidth + canvas.x) * view.scale,
            view.top + (0.5f * kCanvasHeight - canvas.y) * view.scale};
}

Vec2 WindowToCanvas(const CanvasView& view, Vec2 window) {
    return {(window.x - view.left) / view.scale - 0.5f * kCanvasWidth,
            0.5f * kCanvasHeight - (window.y - view.top) / view.scale};
}

const engine::Transform& CanvasRootOf(const engine::GameObject& object) {
    const engine::Transform* top = &object.transform();
    const engine::Transform* canvas = nullptr;
    // The loop goes on past the first match, so the highest object on the UI layer wins. With none
    // on that layer, the topmost ancestor serves as root.
    for (const engine::Transform* t = top; t != nullptr; t = t->parent()) {
        if (t->gameObject().layer() == kUiLayer) canvas = t;
        top = t;
    }
    return canvas != nullptr ? *canvas : *top;
}

Placement PlacementOf(const engine::GameObject& object) {
    const engine::Transform& root = CanvasRootOf(object);
    const engine::Transform* self = &object.transform();
    // The root's own position and scale count only when the root itself is asked for; for objects
    // below it they are left out.
    if (self == &root) return {Vec2(self->localPosition()), Vec2(self->localScale())};
    // The chain below the root, top first; each level's scale applies to the levels below it.
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = self; t != &root; t = t->parent()) chain.push_back(t);
    engine::Vec3 position{0.0f};
    engine::Vec3 scale{1.0f};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The offset is multiplied by the scales above it before its own scale joins in. A parent
        // at x = 100 with scale 2 puts a child at x = 10 at 120. Rotation plays no part.
        position += scale * (*it)->localPosition();
        scale *= (*it)->localScale();
    }
    return {Vec2(position), Vec2(scale)};
}

UiFrame LayOutUi(const engine::World& world, const UiContext& context) {
    UiFrame frame;
    Builder builder(context, frame);
    if (context.camera != nullptr) {
        for (const engine::TextMesh* text : world.FindObjectsOfType<engine::TextMesh>()) {
            if (text->enabled()) builder.WorldText(*text);
        }
    }
    for (const engine::Transform* root : world.roots()) builder.Visit(root->gameObject());
    if (const auto* gui = world.GetSubsystem<engine::Gui>()) builder.Gui(gui->buttons());
    return frame;
}

ClickTarget TargetAt(const UiFrame& frame, Vec2 point) {
    // Immediate buttons are drawn last, so they are tested before the targets; where two overlap,
    // the first in the list wins.
    for (const engine::GuiButton& button : frame.guiButtons) {
        if (button.rect.Contains(point.x, point.y)) return {true, nullptr};
    }
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it) {
        // The result points into frame.targets, so it is valid only while that list is left
        // unchanged.
        if (it->rect.Contains(point.x, point.y)) return {false, &*it};
    }
    return {};
}

void Highlight(UiFrame& frame, Vec2 pointer) {
    // Raises the three colour channels by 0.15, stopping at 1, and leaves alpha alone, so a dimmed
    // face stays dimmed: the plain face's red goes from 0.20 to 0.35.
    auto lift = [&frame](std::size_t index) {
        if (auto* rect = std::get_if<UiRect>(&frame.draws[index])) {
            rect->color.r = std::min(rect->color.r + kHoverLift, 1.0f);
            rect->color.g = std::min(rect->color.g + kHoverLift, 1.0f);
            rect->color.b = std::min(rect->color.b + kHoverLift, 1.0f);
        }
    };
    for (std::size_t i = 0; i < frame.guiButtons.size(); ++i) {
        if (frame.guiButtons[i].rect.Contains(pointer.x, pointer.y)) {
            lift(frame.guiFaces[i]);
            return;
        }
    }
    const ClickTarget target = TargetAt(frame, pointer);
    // Null when nothing lies under the pointer; a target without a button, or one whose button is
    // not interactable, ends the method just below.
    if (target.element == nullptr) return;
    const engine::Button* button = target.element->button.get();
    if (button == nullptr || !button->interactable) return;
    // The face of the button the click would reach (the element itself or its button's face).
    for (const UiTarget& t : frame.targets) {
        // Texts and icons of the same button carry no face index, so they are passed over until
        // the target with the face is found.
        if (t.face && t.button.get() == button) {
            lift(*t.face);
            return;
        }
    }
}

}  // namespace desktop
