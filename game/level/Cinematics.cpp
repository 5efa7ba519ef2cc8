// game/level/Cinematics.cpp
#include "game/level/Cinematics.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "game/npc/AI.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/MovePlayerAndCamera.h"
#include "game/progress/FPSPlayer.h"

namespace level {

namespace {
constexpr float kBulletTime = 6.0f;  // seconds of slow motion when the helicopter goes down
constexpr int kFollowerFaction = 4;  // the ally's faction once the cinematic is over

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

template <class T>
void Enable(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) {
        if (T* component = go->GetComponent<T>()) component->SetEnabled(on);
    }
}

void PlayOn(const engine::Ref<engine::GameObject>& object, const char* clip) {
    if (engine::GameObject* go = object.get()) {
        if (auto* animation = go->GetComponent<engine::Animation>()) animation->Play(clip);
    }
}

// The player found the way the cinematic's camera knows it: the main camera's control.
progress::FPSPlayer* ThePlayer() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    auto* control = camera->gameObject().GetComponent<player::CameraControl>();
    if (control == nullptr || control->playerObj == nullptr) return nullptr;
    return control->playerObj->GetComponent<progress::FPSPlayer>();
}
}  // namespace

void Cinematics::Describe(engine::TypeBuilder<Cinematics>& t) {
    t.Name("Cinematics")
        .Field("wallfire", &Cinematics::wallfire)
        .Field("cinematicgolem", &Cinematics::cinematicgolem)
        .Field("Helicopter", &Cinematics::Helicopter)
        .Field("barricadegolem", &Cinematics::barricadegolem)
        .Field("controls", &Cinematics::controls)
        .Field("FPSCamera", &Cinematics::FPSCamera)
        .Field("Controlcanvas", &Cinematics::Controlcanvas)
        .Op("retard", &Cinematics::retard);
}

void Cinematics::OnEnable() {
    Show(cinematicgolem, true);
    StartRoutine("retard", retard());
}

engine::Routine Cinematics::retard() {
    // The player has no control from here to the end, about 10.1 s.
    Show(Controlcanvas, false);
    // A disabled input keeps its flags: the keys held now are let go first, or a held Forward
    // would walk the player through the cinematic.
    if (engine::GameObject* go = controls.get()) {
        if (auto* input = go->GetComponent<player::InputControl>()) input->ReleaseAll();
    }
    Enable<player::InputControl>(controls, false);
    co_await engine::WaitSeconds(4.0f);

    Enable<engine::AudioSource>(Helicopter, false);
    if (progress::FPSPlayer* fps = ThePlayer()) {
        fps->StartRoutine("ActivateBulletTime", fps->ActivateBulletTime(kBulletTime));
    }
    PlayOn(Helicopter, "Helicopterdown");
    PlayOn(barricadegolem, "barricadeexplosiongolem");
    Show(wallfire, true);
    co_await engine::WaitSeconds(1.5f);

    if (engine::GameObject* barricade = barricadegolem.get()) world().Destroy(*barricade);
    co_await engine::WaitSeconds(4.5f);

    Show(Controlcanvas, true);
    Enable<player::MovePlayerAndCamera>(FPSCamera, true);
    co_await engine::WaitSeconds(0.1f);

    if (engine::GameObject* golem = cinematicgolem.get()) world().Destroy(*golem);
    if (auto* ally = gameObject().GetComponent<npc::AI>()) {
        ally->factionNum = kFollowerFaction;
        ally->followPlayer = true;
    }
    Enable<player::InputControl>(controls, true);
    Enable<player::MovePlayerAndCamera>(FPSCamera, false);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::Cinematics>();

namespace {
const engine::Registration<level::Cinematics> registration;
}  // namespace
