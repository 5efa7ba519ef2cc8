// game/host/ButtonAD.cpp
#include "game/host/ButtonAD.h"

#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game/host/AndroidTool.h"
#include "game/progress/ProgressKeys.h"

namespace host {

namespace {
/// The result marker's value once a video was watched.
constexpr int kVideoWatched = 10;

// One reward for every video button: it only notes the result in the store, so it is safe to
// run after the button's screen is gone.
const AdCallBack& Reward() {
    static const AdCallBack reward =
        MakeAdCallBack([] { engine::Prefs::SetInt(progress::keys::isAdVideo, kVideoWatched); });
    return reward;
}
}  // namespace

void ButtonAD::Describe(engine::TypeBuilder<ButtonAD>& t) {
    t.Name("ButtonAD").Op("AdClick", &ButtonAD::AdClick);
}

void ButtonAD::Start() { engine::Prefs::SetInt(progress::keys::isAdVideo, 0); }

void ButtonAD::AdClick() { AndroidTool::single().CallAdEvent(AndroidToolEnum::None, Reward()); }

}  // namespace host

template const engine::TypeInfo& engine::TypeOf<host::ButtonAD>();
namespace { const engine::Registration<host::ButtonAD> registration; }
