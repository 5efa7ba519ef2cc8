// game/host/VideoPanelView.h: the video offer panel at the start of a level; accepting hands the
// whole video flow to the host.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace host {

class VideoPanelView : public engine::Behaviour {
public:
    /// Hides the panel and asks the host to show the level-start video.
    void ShowVideo();
    /// Hides the panel.
    void ClosePanel();

    static void Describe(engine::TypeBuilder<VideoPanelView>& t);
};

}  // namespace host
