// game/host/ClosePanel.h: the close button of an offer panel.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace host {

class ClosePanel : public engine::Behaviour {
public:
    /// Hides this object.
    void ClosePanelClick();

    static void Describe(engine::TypeBuilder<ClosePanel>& t);
};

}  // namespace host
