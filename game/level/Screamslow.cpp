// game/level/Screamslow.cpp
#include "game/level/Screamslow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace level {

namespace {
constexpr float kLifeSeconds = 10.0f;  // how long the scream's object lives
}  // namespace

void Screamslow::Describe(engine::TypeBuilder<Screamslow>& t) {
    t.Name("Screamslow")
        .State("otherfx", &Screamslow::otherfx)
        .Op("destroyselff", &Screamslow::destroyselff);
}

void Screamslow::Start() {
    otherfx = gameObject().GetComponent<engine::AudioSource>();
    StartRoutine("destroyselff", destroyselff());
}

void Screamslow::Update() {
    // The pitch follows the time scale, so the scream slows with bullet time and is back to
    // normal the frame the scale is.
    if (engine::AudioSource* source = otherfx.get()) source->pitch = world().time().timeScale;
}

engine::Routine Screamslow::destroyselff() {
    co_await engine::WaitSeconds(kLifeSeconds);
    world().Destroy(gameObject());
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::Screamslow>();

namespace {
const engine::Registration<level::Screamslow> registration;
}  // namespace
