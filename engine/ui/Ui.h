// engine/ui/Ui.h: the user-interface elements the game logic touches: texts, screen texts, 3D
// texts, images with a fill amount, and buttons with listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The size of the screen in pixels that texts and GUI buttons are laid out against (the
/// runner fixes it; 1280 by 720 by default).
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

/// The text any text element on this object shows (a UI text, a screen text or a 3D text);
/// "" when it has none.
std::string TextOf(const GameObject& object);
/// Sets the text of whichever text element the object carries; false when it has none.
bool SetTextOf(GameObject& object, std::string text);
/// Sets the opacity (alpha, 0..1) of every text and image on the object.
void SetAlphaOf(GameObject& object, float alpha);

/// A text on a canvas; "\n" breaks lines.
class Text : public Component {
public:
    std::string text;
    int fontSize = 14;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;  ///< false: drawn only, clicks pass through it
    static void Describe(TypeBuilder<Text>& t);
};

/// A text drawn at its object's screen position plus a pixel offset.
class ScreenText : public Component {
public:
    std::string text;
    int fontSize = 0;               ///< 0 = the default size
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 pixelOffset{0.0f, 0.0f};   ///< pixels
    static void Describe(TypeBuilder<ScreenText>& t);
};

/// A text mesh in the world.
class TextMesh : public Component {
public:
    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    static void Describe(TypeBuilder<TextMesh>& t);
};

/// An image on a canvas; a fill amount below 1 shows only part of it.
class Image : public Component {
public:
    std::string sprite;             ///< sprite name, "" for a plain rectangle
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fillAmount = 1.0f;        ///< 0..1
    Vec2 size{0.0f, 0.0f};          ///< canvas pixels; 0 by 0 = the default (icon or backdrop)
    bool raycastTarget = true;      ///< false: drawn only, clicks pass through it
    static void Describe(TypeBuilder<Image>& t);
};

/// A button: its listeners run in order when it is clicked while interactable.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<Listener> onClick;  ///< scene-bound listeners

    /// Adds a listener from code; it runs after the scene-bound ones, in the order added.
    void AddListener(std::function<void()> listener) { added_.push_back(std::move(listener)); }
    /// Removes the listeners added from code.
    void RemoveAllListeners() { added_.clear(); }
    /// A click: runs every listener when the button is interactable, enabled and on an active
    /// object; false (nothing runs) otherwise.
    bool Click();

    static void Describe(TypeBuilder<Button>& t);

private:
    std::vector<std::function<void()>> added_;
};

}  // namespace engine
