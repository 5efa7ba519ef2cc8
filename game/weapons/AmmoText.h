// game/weapons/AmmoText.h: the ammunition counter in the screen's lower right (a text and its
// shadow copy, each with one of these). The held weapon writes the clip and reserve counts; the
// text shows one of them and is laid out again only when a value or the screen width changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Ui.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace weapons {

class AmmoText : public engine::Behaviour {
public:
    /// Bullets in the clip, written by the weapon.
    int ammoGui = 0;
    /// Bullets in reserve, written by the weapon.
    int ammoGui2 = 0;
    /// Show the clip count; otherwise the reserve count.
    bool showMags = true;
    /// Clip count last shown (−512 = nothing shown yet).
    int oldAmmo = -512;
    /// Reserve count last shown (−512 = nothing shown yet).
    int oldAmmo2 = -512;
    /// Text colour.
    engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Font size as a fraction of the screen height.
    float fontScale = 0.032f;
    /// Screen width at the last layout, pixels (the UI canvas: 1280 × 720).
    float oldWidth = 0.0f;
    /// The text element on this object, taken when enabled.
    engine::Ref<engine::ScreenText> guiTextComponent;

    /// Takes the text element, sizes the font and forgets the shown values.
    void OnEnable() override;
    /// Shows the clip (or reserve) count again when a value or the screen width changed.
    void Update() override;

    /// Registers the scene fields.
    static void Describe(engine::TypeBuilder<AmmoText>& t);

private:
    /// A HUD text laid out by its canvas, used when the object has no screen text: it takes
    /// the count and the colour, the canvas keeps its place and size.
    engine::Ref<engine::Text> hudText_;
};

}  // namespace weapons
