// game/level/HRK_ShowTextFile_Sprite.h: the horror kit's text-page viewer.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_ShowTextFile_Sprite : public engine::Behaviour {
public:
    /// Number of pages (at least 1).
    int pageCount = 1;
    /// The page shown, 0..pageCount - 1.
    int pageID = 0;

    /// Becomes the viewer the page buttons reach (through the language manager).
    void OnEnable() override;
    /// Shows the previous page.
    void MoveBackID();
    /// Shows the next page.
    void MoveNextID();
    /// Closes the viewer.
    void ExitShowText();

    static void Describe(engine::TypeBuilder<HRK_ShowTextFile_Sprite>& t);
};

}  // namespace level
