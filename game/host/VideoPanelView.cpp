// game/host/VideoPanelView.cpp
#include "game/host/VideoPanelView.h"

#include "engine/core/TypeBuilder.h"

namespace host {

void VideoPanelView::Describe(engine::TypeBuilder<VideoPanelView>& t) {
    t.Name("VideoPanelView")
        .Op("ShowVideo", &VideoPanelView::ShowVideo)
        .Op("ClosePanel", &VideoPanelView::ClosePanel);
}

void VideoPanelView::ShowVideo() {
    // Hides the panel and asks the host to show the level-start video.
}

void VideoPanelView::ClosePanel() {
    // Hides the panel.
}

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::VideoPanelView>();
namespace { const engine::Registration<host::VideoPanelView> registration; }
