// game/frontend/CcsScript.h: a button that shows a tips panel for one second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class CcsScript : public engine::Behaviour {
public:
    /// The tips panel: the child "Tips" of this object, found at start.
    engine::Ref<engine::GameObject> tips;

    /// Finds the child "Tips".
    void Start() override;

    /// Shows the tips and hides them 1 s later.
    void btn();
    /// Shows the tips and hides them 1 s later.
    void Yes();
    /// Hides the tips.
    void No();

    static void Describe(engine::TypeBuilder<CcsScript>& t);
};

}  // namespace frontend
