// game/host/ButtonAD.cpp
#include "game/host/ButtonAD.h"

#include "engine/core/TypeBuilder.h"

namespace host {

void ButtonAD::Describe(engine::TypeBuilder<ButtonAD>& t) {
    t.Name("ButtonAD").Op("AdClick", &ButtonAD::AdClick);
}

void ButtonAD::Start() {
    // Clears the video result marker.
}

void ButtonAD::AdClick() {
    // Requests a rewarded video whose reward sets the result marker.
}

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::ButtonAD>();
namespace { const engine::Registration<host::ButtonAD> registration; }
