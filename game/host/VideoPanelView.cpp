// game/host/VideoPanelView.cpp
#include "game/host/VideoPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/host/AndroidTool.h"

namespace host {

void VideoPanelView::Describe(engine::TypeBuilder<VideoPanelView>& t) {
    t.Name("VideoPanelView")
        .Op("ShowVideo", &VideoPanelView::ShowVideo)
        .Op("ClosePanel", &VideoPanelView::ClosePanel);
}

void VideoPanelView::ShowVideo() {
    // The panel goes at once; the host plays the video and sends its reward to the player's
    // weapons by itself.
    gameObject().SetActive(false);
    AndroidTool::ShowVideoBegin();
}

void VideoPanelView::ClosePanel() { gameObject().SetActive(false); }

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::VideoPanelView>();
namespace { const engine::Registration<host::VideoPanelView> registration; }
