// game/level/ProgressBarScript.cpp
#include "game/level/ProgressBarScript.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace level {

engine::Ref<ProgressBarScript> ProgressBarScript::Instance{};

void ProgressBarScript::Describe(engine::TypeBuilder<ProgressBarScript>& t) {
    t.Name("ProgressBarScript")
        .Unbuilt("OnEnable")
        .Unbuilt("OnDestroy")
        .State("slider", &ProgressBarScript::slider)
        .State("maxWidth", &ProgressBarScript::maxWidth)
        .Field("zidozid", &ProgressBarScript::zidozid)
        .Field("lose", &ProgressBarScript::lose)
        .Op("UpdateDisplay", &ProgressBarScript::UpdateDisplay).Unbuilt()
        .Op("AddValue", &ProgressBarScript::AddValue).Unbuilt()
        .Op("AddValuekid", &ProgressBarScript::AddValuekid).Unbuilt()
        .Op("ResetBar", &ProgressBarScript::ResetBar).Unbuilt()
        .Op("deadkid", &ProgressBarScript::deadkid).Unbuilt()
        .Op("slenderappear", &ProgressBarScript::slenderappear).Unbuilt();
}

void ProgressBarScript::OnEnable() {
    // Become Instance, take the fill image, empty the bar and start slenderappear.
}

void ProgressBarScript::OnDestroy() {
    // Clear Instance when it is this bar.
}

void ProgressBarScript::UpdateDisplay(float /*value*/) {
    // Set the fill amount, capped at maxWidth.
}

void ProgressBarScript::AddValue(float /*amount*/) {
    // Add to the bar; when full, store "Zidozid" = 1 and remove the hunted character.
}

void ProgressBarScript::AddValuekid(float /*amount*/) {
    // Add to the bar; when full, start deadkid.
}

void ProgressBarScript::ResetBar() {
    // Show an empty bar.
}

engine::Routine ProgressBarScript::deadkid() {
    // Kill the child, wait 1.5 s, show the lost screen.
    co_return;
}

engine::Routine ProgressBarScript::slenderappear() {
    // Alternate the hunted character hidden and shown every n seconds until it is gone.
    co_return;
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetProgressBarScriptStatics() {
    ProgressBarScript::Instance = engine::Ref<ProgressBarScript>{};
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::ProgressBarScript>();

namespace {
const engine::Registration<level::ProgressBarScript> registration;
const bool staticsRegistered =
    (engine::Statics::OnReset(&level::ResetProgressBarScriptStatics), true);
}  // namespace
