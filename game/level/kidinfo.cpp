// game/level/kidinfo.cpp
#include "game/level/kidinfo.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void kidinfo::Describe(engine::TypeBuilder<kidinfo>& t) {
    t.Name("kidinfo")
        .Unbuilt("OnTriggerEnter")
        .Field("info", &kidinfo::info)
        .Field("signal", &kidinfo::signal)
        .Op("kidinfooff", &kidinfo::kidinfooff).Unbuilt();
}

void kidinfo::OnTriggerEnter(engine::Collider& /*other*/) {
    // On a body tagged "Player1": show the hint and marker and start kidinfooff.
}

engine::Routine kidinfo::kidinfooff() {
    // Wait 10 s and switch info off.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::kidinfo>();

namespace {
const engine::Registration<level::kidinfo> registration;
}  // namespace
