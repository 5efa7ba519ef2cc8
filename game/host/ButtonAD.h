// game/host/ButtonAD.h: a plain watch-a-video button that records the result in the progress
// store.
#pragma once

#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace host {

class ButtonAD : public engine::Behaviour {
public:
    /// Clears the video result marker.
    void Start() override;
    /// Requests a rewarded video; its reward sets the result marker.
    void AdClick();

    static void Describe(engine::TypeBuilder<ButtonAD>& t);
};

}  // namespace host
