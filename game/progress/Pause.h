// game/progress/Pause.h: requests one interstitial advert per press of the on-screen pause button.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class Pause : public engine::Behaviour {
public:
    /// Name of the on-screen pause button of the touch-input layer.
    std::string touchButton = "Pause";
    /// 0 while the button is up, 1 after its press has been handled.
    int a = 0;

    /// Requests an interstitial advert on the frame the button goes down, once per press.
    void Update() override;

    static void Describe(engine::TypeBuilder<Pause>& t);
};

}  // namespace progress
