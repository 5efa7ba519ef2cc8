// game/level/kidinfo.cpp
#include "game/level/kidinfo.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/TriggerBodies.h"

namespace level {

namespace {
constexpr float kHintSeconds = 10.0f;  // how long the hint stays after an entry
}  // namespace

void kidinfo::Describe(engine::TypeBuilder<kidinfo>& t) {
    t.Name("kidinfo")
        .Field("info", &kidinfo::info)
        .Field("signal", &kidinfo::signal)
        .Op("kidinfooff", &kidinfo::kidinfooff);
}

void kidinfo::OnTriggerEnter(engine::Collider& other) {
    if (TaggedBody(other, "Player1") == nullptr) return;
    if (engine::GameObject* hint = info.get()) hint->SetActive(true);
    if (engine::GameObject* marker = signal.get()) marker->SetActive(true);
    // Each entry has its own timer; earlier ones keep running and hide the hint on their time.
    StartRoutine("kidinfooff", kidinfooff());
}

engine::Routine kidinfo::kidinfooff() {
    co_await engine::WaitSeconds(kHintSeconds);
    if (engine::GameObject* hint = info.get()) hint->SetActive(false);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidinfo>();

namespace {
const engine::Registration<level::kidinfo> registration;
}  // namespace
