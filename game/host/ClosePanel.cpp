// game/host/ClosePanel.cpp
#include "game/host/ClosePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace host {

// Exposes the click as an operation that can be called by name; it deactivates the object carrying
// this component, so the component belongs on the panel itself.
void ClosePanel::Describe(engine::TypeBuilder<ClosePanel>& t) {
    t.Name("ClosePanel").Op("ClosePanelClick", &ClosePanel::ClosePanelClick);
}

void ClosePanel::ClosePanelClick() { gameObject().SetActive(false); }

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::ClosePanel>();
namespace { const engine::Registration<host::ClosePanel> registration; }
