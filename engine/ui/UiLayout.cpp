#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Render.h"
#include "engine/ui/Sprites.h"

namespace engine {
namespace {

constexpr Vec2 kButtonSize{100.0f, 44.0f};
constexpr float kButtonPadding = 10.0f;  // canvas pixels around a button's text, each side
constexpr Vec2 kIconSize{64.0f, 64.0f};
constexpr int kLabelSize = 13;           // canvas pixels: the names of buttons with no text
constexpr int kScreenTextSize = 16;      // window pixels: a screen text of font size 0
constexpr int kWorldTextSize = 13;       // a world text of font size 0
constexpr float kWorldTextMetres = 1.0f / 40.0f;  // metres per font-size unit at character size 1
constexpr Color kFace{0.20f, 0.22f, 0.27f, 1.0f};
constexpr Color kFaceBorder{0.55f, 0.60f, 0.70f, 1.0f};
constexpr Color kIconBorder{0.10f, 0.10f, 0.12f, 0.9f};
constexpr Color kLabel{0.85f, 0.85f, 0.88f, 1.0f};

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A rectangle in canvas pixels (y up).
struct Box {
    Vec2 min{0.0f}, max{0.0f};
    static Box Centred(Vec2 centre, Vec2 size) { return {centre - 0.5f * size, centre + 0.5f * size}; }
    Vec2 topLeft() const { return {min.x, max.y}; }
    Vec2 bottomRight() const { return {max.x, min.y}; }
    // The share `fill` (0..1) of its width, from the left.
    Box FilledFromLeft(float fill) const { return {min, {min.x + (max.x - min.x) * std::clamp(fill, 0.0f, 1.0f), max.y}}; }
};

// An outline `line` wide inside the edges of a rectangle, when its alpha is above 0. Positions
// as the stream's space has them (`top` and `bottom` in that space's sense).
void AppendOutline(VertexStream& stream, Vec2 topLeft, Vec2 bottomRight, Color outline, float line) {
    if (outline.a <= 0.0f) return;
    const float down = bottomRight.y > topLeft.y ? line : -line;  // from the top edge inwards
    const Vec2 topRight{bottomRight.x, topLeft.y};
    const Vec2 bottomLeft{topLeft.x, bottomRight.y};
    AppendQuad(stream, topLeft, {topRight.x, topLeft.y + down}, outline);
    AppendQuad(stream, {bottomLeft.x, bottomLeft.y - down}, bottomRight, outline);
    AppendQuad(stream, topLeft, {topLeft.x + line, bottomLeft.y}, outline);
    AppendQuad(stream, {topRight.x - line, topRight.y}, bottomRight, outline);
}

// A rectangle filled in one colour, with its outline.
void AppendPanel(VertexStream& stream, Vec2 topLeft, Vec2 bottomRight, Color fill, Color outline, float line) {
    AppendQuad(stream, topLeft, bottomRight, fill);
    AppendOutline(stream, topLeft, bottomRight, outline, line);
}

// A sprite drawn over an element: the picture laid over the element's whole rectangle, and the
// share of it that a fill amount keeps.
struct SpriteOn {
    const std::string& name;
    Color tint;                 // the element's colour, faded with it
    float pictureAlpha = 1.0f;  // 0 under a button's text: the plate alone
};

// A handle to an element's object: the frame names it for the front end and the hit test, the
// layout itself changes nothing.
Ref<GameObject> RefTo(const GameObject* object) { return Ref<GameObject>(const_cast<GameObject*>(object)); }

template <class T>
const T* Enabled(const GameObject& object) {
    const T* c = object.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

// The nearest enabled button on the object or above it, up to its canvas root.
Button* NearestButton(const GameObject& object) {
    const Transform& root = CanvasRootOf(object);
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* button = t->gameObject().GetComponent<Button>(); button != nullptr && button->enabled()) {
            return button;
        }
        if (t == &root) break;
    }
    return nullptr;
}

// Whether a button shows a text of its own: one on its object or a direct child.
bool HasOwnText(const GameObject& object) {
    if (Enabled<Text>(object) != nullptr) return true;
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf() && Enabled<Text>(child->gameObject()) != nullptr) return true;
    }
    return false;
}

// Whether a backdrop is a panel: an object below it, active, carries an enabled Button.
bool CarriesButtons(const GameObject& object) {
    for (const Transform* child : object.transform().children()) {
        const GameObject& below = child->gameObject();
        if (!below.activeSelf()) continue;
        if (Enabled<Button>(below) != nullptr || CarriesButtons(below)) return true;
    }
    return false;
}

class Builder {
public:
    Builder(const UiContext& context, UiFrame& frame) : c_(context), frame_(frame) {}

    void Visit(const GameObject& object) {
        if (!object.activeInHierarchy()) return;
        Elements(object);
        for (const Transform* child : object.transform().children()) Visit(child->gameObject());
    }

    void WorldText(const TextMesh& text) {
        // A text mesh on a canvas is laid out with the canvas instead.
        if (!c_.projectWorld || text.text.empty() || InsideCanvas(text.gameObject())) return;
        const Transform& pose = text.transform();
        const std::optional<WorldSpot> spot = c_.projectWorld(pose.position());
        if (!spot) return;
        const float metres = text.characterSize * static_cast<float>(text.fontSize > 0 ? text.fontSize : kWorldTextSize) *
                             kWorldTextMetres * std::fabs(pose.lossyScale().y);
        const float pixels = metres * spot->pixelsPerMetre;
        // Too small to read or so close that it fills the view: not drawn.
        if (pixels < 4.0f || pixels > 400.0f) return;
        const int size = static_cast<int>(std::lround(pixels));
        WindowText(text.text, spot->pixel, size, text.color, true, &text.gameObject());
    }

    void Gui(const std::vector<GuiButton>& buttons) {
        for (const GuiButton& button : buttons) {
            frame_.guiButtons.push_back(button);
            frame_.guiFaces.push_back(frame_.draws.size());
            UiDraw face;
            face.space = UiSpace::Window;
            const GuiRect& r = button.rect;
            AppendPanel(face.vertices, {r.x, r.y}, {r.x + r.width, r.y + r.height}, kFace, kFaceBorder, 1.0f);
            frame_.draws.push_back(std::move(face));
            const Vec2 centre{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
            const int size = std::clamp(static_cast<int>(std::lround(r.height * 0.5f)), 10, 40);
            WindowText(button.label, centre, size, kWhite, true, nullptr);
        }
    }

private:
    void Elements(const GameObject& object) {
        const auto* button = Enabled<Button>(object);
        const auto* image = Enabled<Image>(object);
        const auto* text = Enabled<Text>(object);
        const auto* screenText = Enabled<ScreenText>(object);
        const Renderer* icon = nullptr;
        if (const auto* renderer = Enabled<Renderer>(object); renderer != nullptr && InsideCanvas(object)) {
            icon = renderer;
        }
        const TextMesh* flatText = nullptr;
        if (const auto* mesh = Enabled<TextMesh>(object); mesh != nullptr && InsideCanvas(object)) flatText = mesh;
        if (screenText != nullptr) ScreenTextOf(object, *screenText);
        if (button == nullptr && image == nullptr && text == nullptr && icon == nullptr && flatText == nullptr) return;

        const Placement place = PlacementOf(object);
        scale_ = Vec2{std::fabs(place.scale.x), std::fabs(place.scale.y)};
        if (scale_.x <= 0.0f || scale_.y <= 0.0f) return;  // shrunk to nothing (a pop-in at its start)
        centre_ = place.position;
        object_ = &object;
        const std::size_t firstDraw = frame_.draws.size();
        Button* handler = NearestButton(object);
        const bool dimmed = handler != nullptr && !handler->interactable;
        const float alpha = dimmed ? 0.5f : 1.0f;

        if (button != nullptr) {
            Vec2 size = image != nullptr && image->size.x > 0.0f && image->size.y > 0.0f ? image->size : kButtonSize;
            if (text != nullptr && !text->text.empty()) {
                const Vec2 measured = c_.measure(text->text, std::max(text->fontSize, 1));
                size = glm::max(size, measured + Vec2(2.0f * kButtonPadding));
            }
            const Color face = image != nullptr ? Times(kFace, image->color) : kFace;
            const Box full = Box::Centred(centre_, size * scale_);
            const Box box = image != nullptr ? full.FilledFromLeft(image->fillAmount) : full;
            const std::size_t faceIndex = frame_.draws.size();
            const bool ownText = HasOwnText(object);
            if (image != nullptr && !image->sprite.empty()) {
                // The sprite is the face's picture; under a text only its plate shows, so that the
                // text reads clearly.
                const SpriteOn sprite{image->sprite, Faded(image->color, alpha), ownText ? 0.0f : 1.0f};
                Rect(box, Faded(face, alpha), Faded(kFaceBorder, alpha), full, &sprite);
            } else {
                Rect(box, Faded(face, alpha), Faded(kFaceBorder, alpha));
                if (!ownText) Label(object.name(), alpha);
            }
            Target(box, handler, faceIndex);
        } else if (image != nullptr) {
            const bool sized = image->size.x > 0.0f && image->size.y > 0.0f;
            const bool backdrop = image->sprite.empty() && !sized;
            const Vec2 size = sized ? image->size : backdrop ? Vec2(kCanvasWidth, kCanvasHeight) : kIconSize;
            const Box full = Box::Centred(centre_, size * scale_);
            const Box box = full.FilledFromLeft(image->fillAmount);
            if (image->sprite.empty()) {
                Rect(box, Faded(image->color, alpha), kClear);
            } else {
                const SpriteOn sprite{image->sprite, Faded(image->color, alpha)};
                Picture(box, full, sprite);
            }
            // A backdrop lets clicks through (fades and dims cover the screen even when clear),
            // unless it is a panel with buttons of its own on it.
            if (image->raycastTarget && (!backdrop || CarriesButtons(object))) Target(box, handler, std::nullopt);
        }
        if (icon != nullptr) {
            // A renderer's main texture names its sprite; without one it is a square in its colour.
            const Box box = Box::Centred(centre_, kIconSize * scale_);
            const Material material = icon->materials.empty() ? Material{} : icon->materials.front();
            if (material.mainTexture.empty()) {
                Rect(box, Faded(material.color, alpha), kIconBorder);
            } else {
                const SpriteOn sprite{material.mainTexture, Faded(material.color, alpha)};
                Picture(box, box, sprite);
            }
            Target(box, handler, std::nullopt);
        }
        if (text != nullptr && !text->text.empty()) {
            const int size = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale_.y * c_.canvas.scale));
            if (size >= 1) {
                const Box box = Box::Centred(centre_, c_.measure(text->text, std::max(text->fontSize, 1)) * scale_);
                CanvasText(text->text, box, size, Faded(text->color, alpha));
                if (text->raycastTarget) Target(box, handler, std::nullopt);
            }
        }
        if (flatText != nullptr && !flatText->text.empty()) {
            // Drawn flat where its object sits on the canvas; it takes no clicks, as in the world.
            const float canvasSize = static_cast<float>(flatText->fontSize > 0 ? flatText->fontSize : kWorldTextSize) *
                                     std::fabs(flatText->characterSize);
            const int measureSize = std::max(static_cast<int>(std::lround(canvasSize)), 1);
            const int size = static_cast<int>(std::lround(canvasSize * scale_.y * c_.canvas.scale));
            if (size >= 1) {
                const Box box = Box::Centred(centre_, c_.measure(flatText->text, measureSize) * scale_);
                CanvasText(flatText->text, box, size, Faded(flatText->color, alpha));
            }
        }
        // The modifiers on the element's object rewrite what was drawn for it.
        for (std::size_t i = firstDraw; i < frame_.draws.size(); ++i) ModifyMeshOf(object, frame_.draws[i].vertices);
        // And its material says how they are drawn.
        if (const auto* material = Enabled<UiMaterial>(object); material != nullptr && !material->shader.empty()) {
            for (std::size_t i = firstDraw; i < frame_.draws.size(); ++i) {
                frame_.draws[i].shader = material->shader;
                frame_.draws[i].shaderProperties = material->properties;
            }
        }
    }

    // A rectangle in one colour with its outline; with a sprite, its picture over `full` goes
    // between the two, cut to the rectangle's width.
    void Rect(const Box& box, Color fill, Color outline, const Box& full = {}, const SpriteOn* sprite = nullptr) {
        UiDraw draw;
        draw.object = RefTo(object_);
        AppendQuad(draw.vertices, box.topLeft(), box.bottomRight(), fill);
        if (sprite != nullptr) AppendSpriteOn(draw.vertices, box, full, *sprite);
        AppendOutline(draw.vertices, box.topLeft(), box.bottomRight(), outline, 1.0f / c_.canvas.scale);
        frame_.draws.push_back(std::move(draw));
    }

    // A sprite alone, as an icon, a sized image or a bar.
    void Picture(const Box& box, const Box& full, const SpriteOn& sprite) {
        UiDraw draw;
        draw.object = RefTo(object_);
        AppendSpriteOn(draw.vertices, box, full, sprite);
        frame_.draws.push_back(std::move(draw));
    }

    void AppendSpriteOn(VertexStream& stream, const Box& box, const Box& full, const SpriteOn& sprite) const {
        const std::size_t first = stream.size();
        SpritePlacement place;
        place.topLeft = full.topLeft();
        place.bottomRight = full.bottomRight();
        place.tint = sprite.tint;
        place.pictureAlpha = sprite.pictureAlpha;
        AppendSprite(stream, SpriteOrUnknown(sprite.name), place);
        if (box.max.x < full.max.x) CutRightOf(stream, first, box.max.x);
    }

    void Target(const Box& box, Button* handler, std::optional<std::size_t> face) {
        const Vec2 topLeft = CanvasToWindow(c_.canvas, box.topLeft());
        const Vec2 bottomRight = CanvasToWindow(c_.canvas, box.bottomRight());
        frame_.targets.push_back({GuiRect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                                  RefTo(object_), Ref<Button>(handler), face});
    }

    void CanvasText(const std::string& text, const Box& box, int pixelSize, Color color) {
        UiDraw draw;
        draw.object = RefTo(object_);
        draw.picture = UiTextPicture{text, pixelSize, true};
        AppendQuad(draw.vertices, box.topLeft(), box.bottomRight(), color);
        frame_.draws.push_back(std::move(draw));
    }

    // A label written on the element at the label size (sprite names, button names).
    void Label(const std::string& label, float alpha) {
        const int size = static_cast<int>(std::lround(static_cast<float>(kLabelSize) * scale_.y * c_.canvas.scale));
        if (size < 1) return;
        CanvasText(label, Box::Centred(centre_, c_.measure(label, kLabelSize) * scale_), size, Faded(kLabel, alpha));
    }

    // A text in window pixels: centred on `at`, or hanging down and to the right from it.
    void WindowText(const std::string& text, Vec2 at, int pixelSize, Color color, bool centred, const GameObject* owner) {
        const Vec2 size = c_.measure(text, pixelSize);
        const Vec2 topLeft = centred ? at - 0.5f * size : at;
        UiDraw draw;
        draw.space = UiSpace::Window;
        draw.picture = UiTextPicture{text, pixelSize, centred};
        draw.object = RefTo(owner);
        AppendQuad(draw.vertices, topLeft, topLeft + size, color);
        frame_.draws.push_back(std::move(draw));
    }

    void ScreenTextOf(const GameObject& object, const ScreenText& text) {
        if (text.text.empty()) return;
        const Vec2 fraction = PlacementOf(object).position;
        const Vec2 at{fraction.x * c_.windowSize.x + text.pixelOffset.x,
                      c_.windowSize.y - (fraction.y * c_.windowSize.y + text.pixelOffset.y)};
        const int size = text.fontSize > 0 ? text.fontSize : kScreenTextSize;
        WindowText(text.text, at, size, text.color, false, &object);
    }

    const UiContext& c_;
    UiFrame& frame_;
    // The element being laid out.
    const GameObject* object_ = nullptr;
    Vec2 centre_{0.0f};
    Vec2 scale_{1.0f};
};

}  // namespace

UiContext ScreenContext() {
    UiContext context;
    context.canvas = FitCanvas(Screen::width(), Screen::height());
    context.windowSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return context;
}

UiFrame LayOutUi(const World& world, const UiContext& context) {
    UiFrame frame;
    frame.canvas = context.canvas;
    Builder builder(context, frame);
    if (context.projectWorld) {
        for (const TextMesh* text : world.FindObjectsOfType<TextMesh>()) {
            if (text->enabled()) builder.WorldText(*text);
        }
    }
    for (const Transform* root : world.roots()) builder.Visit(root->gameObject());
    if (const auto* gui = world.GetSubsystem<engine::Gui>()) builder.Gui(gui->buttons());
    return frame;
}

}  // namespace engine
