/*
 * Holds the screen size, the helpers that read or change text and opacity on an object, the click
 * handling of buttons, and the type descriptions of the UI components. The helpers work on
 * whichever components the object carries, and do nothing when it has none. Each description pairs
 * field names with members, and the registrations at the end are constructed during static
 * initialisation.
 */
#include "engine/ui/Ui.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {
int gScreenWidth = 1280;
int gScreenHeight = 720;
}  // namespace

int Screen::width() { return gScreenWidth; }
int Screen::height() { return gScreenHeight; }
void Screen::SetSize(int width, int height) {
    // Each dimension is checked separately: SetSize(1920, 0) on the defaults gives 1920 by 720.
    if (width > 0) gScreenWidth = width;
    if (height > 0) gScreenHeight = height;
}

std::string TextOf(const GameObject& object) {
    if (const auto* t = object.GetComponent<Text>()) return t->text;
    if (const auto* t = object.GetComponent<ScreenText>()) return t->text;
    if (const auto* t = object.GetComponent<TextMesh>()) return t->text;
    return "";
}

// Unlike the text helpers, this does not stop at the first match, so a text and an image on one
// object fade together. The value is stored unclamped.
void SetAlphaOf(GameObject& object, float alpha) {
    if (auto* t = object.GetComponent<Text>()) t->color.a = alpha;
    if (auto* t = object.GetComponent<ScreenText>()) t->color.a = alpha;
    if (auto* t = object.GetComponent<TextMesh>()) t->color.a = alpha;
    if (auto* i = object.GetComponent<Image>()) i->color.a = alpha;
}

// Tries the types in the same order as TextOf, so both address the same element when an object
// carries several. Only that first one changes, because the string is moved into it.
bool SetTextOf(GameObject& object, std::string text) {
    if (auto* t = object.GetComponent<Text>()) {
        t->text = std::move(text);
        return true;
    }
    if (auto* t = object.GetComponent<ScreenText>()) {
        t->text = std::move(text);
        return true;
    }
    if (auto* t = object.GetComponent<TextMesh>()) {
        t->text = std::move(text);
        return true;
    }
    return false;
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Name("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget);
}

void ScreenText::Describe(TypeBuilder<ScreenText>& t) {
    t.Name("ScreenText")
        .Field("text", &ScreenText::text)
        .Field("fontSize", &ScreenText::fontSize)
        .Field("color", &ScreenText::color)
        .Field("pixelOffset", &ScreenText::pixelOffset);
}

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
    t.Name("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Name("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("size", &Image::size)
        .Field("raycastTarget", &Image::raycastTarget);
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Listeners may change the scene; run copies of the lists as they were at the click.
    const std::vector<Listener> bound = onClick;
    // With both lists copied before the first call, a listener that clears or adds listeners
    // affects the next click, not this one. The loops read only the copies.
    const std::vector<std::function<void()>> added = added_;
    for (const Listener& l : bound) l.Invoke();
    for (const auto& f : added) f();
    return true;
}

// Listeners added from code are not among the described fields; only the scene-bound list is.
void Button::Describe(TypeBuilder<Button>& t) {
    t.Name("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Op("Click", &Button::Click);
}

template const TypeInfo& TypeOf<Text>();
template const TypeInfo& TypeOf<ScreenText>();
template const TypeInfo& TypeOf<TextMesh>();
template const TypeInfo& TypeOf<Image>();
template const TypeInfo& TypeOf<Button>();
namespace {
const Registration<Text> textRegistration;
const Registration<ScreenText> screenTextRegistration;
const Registration<TextMesh> textMeshRegistration;
const Registration<Image> imageRegistration;
const Registration<Button> buttonRegistration;
}  // namespace

}  // namespace engine
