// game/level/Screamslow.cpp
#include "game/level/Screamslow.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void Screamslow::Describe(engine::TypeBuilder<Screamslow>& t) {
    t.Name("Screamslow")
        .Unbuilt("Start")
        .State("otherfx", &Screamslow::otherfx)
        .Op("destroyselff", &Screamslow::destroyselff).Unbuilt();
}

void Screamslow::Start() {
    // Take the audio source and start destroyselff.
}

engine::Routine Screamslow::destroyselff() {
    // Wait 10 s and destroy this object.
    co_return;
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::Screamslow>();

namespace {
const engine::Registration<level::Screamslow> registration;
}  // namespace
