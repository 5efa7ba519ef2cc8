// game/level/events.cpp
#include "game/level/events.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "game/level/CameraShake.h"
#include "game/level/TriggerBodies.h"

namespace level {

namespace {
constexpr float kFirstShakeSpeed = 5.0f;   // the car explosion's shake
constexpr float kSecondShakeSpeed = 1.0f;  // the second explosion's, slower

// The object the trigger belongs to (it explodes or flies off), or null at the scene's root.
engine::GameObject* ParentOf(const engine::GameObject& trigger) {
    engine::Transform* parent = trigger.transform().parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

void PlayOnParent(const engine::GameObject& trigger, const char* clip) {
    if (engine::GameObject* parent = ParentOf(trigger)) {
        if (auto* animation = parent->GetComponent<engine::Animation>()) animation->Play(clip);
    }
}
}  // namespace

void events::Describe(engine::TypeBuilder<events>& t) {
    t.Name("events")
        .Op("Eventsnumber", &events::Eventsnumber)
        .Op("retard", &events::retard)
        .Op("retard2", &events::retard2)
        .Op("retard3", &events::retard3)
        .Op("Destroy", &events::Destroy);
}

void events::OnTriggerEnter(engine::Collider& other) {
    if (TaggedBody(other, "Player") != nullptr) Eventsnumber();
}

void events::Eventsnumber() {
    // The set piece is the object's exact name; every entry starts it again until it is gone.
    const std::string& name = gameObject().name();
    if (name == "explosion1") {
        ShakeCamera(kFirstShakeSpeed);
        StartRoutine("retard", retard());
    }
    if (name == "eventhelicopter") StartRoutine("retard2", retard2());
    if (name == "explosion2") StartRoutine("retard3", retard3());
}

engine::Routine events::retard() {
    PlayOnParent(gameObject(), "carexplosion");
    co_await engine::WaitSeconds(5.0f);
    if (engine::GameObject* parent = ParentOf(gameObject())) world().Destroy(*parent);
}

engine::Routine events::retard2() {
    PlayOnParent(gameObject(), "Helicoptermovement");
    co_await engine::WaitSeconds(10.0f);
    if (engine::GameObject* parent = ParentOf(gameObject())) world().Destroy(*parent);
}

engine::Routine events::retard3() {
    PlayOnParent(gameObject(), "explosion2");
    co_await engine::WaitSeconds(1.0f);
    ShakeCamera(kSecondShakeSpeed);
    co_await engine::WaitSeconds(8.0f);
    // Only the trigger goes; the wreck stays.
    world().Destroy(gameObject());
}

void events::Destroy() { world().Destroy(gameObject()); }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::events>();

namespace {
const engine::Registration<level::events> registration;
}  // namespace
