// game/level/HRK_LanguageManager.h: the horror kit's language state: the object showing text pages.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class HRK_LanguageManager : public engine::Behaviour {
public:
    /// The object carrying the text-page viewer.
    static engine::Ref<engine::GameObject> showTextObj_Sprite;

    static void Describe(engine::TypeBuilder<HRK_LanguageManager>& t);
};

}  // namespace level
