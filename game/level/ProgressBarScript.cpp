// game/level/ProgressBarScript.cpp
#include "game/level/ProgressBarScript.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/progress/ProgressKeys.h"

namespace level {

namespace {
constexpr float kLoseDelay = 1.5f;  // seconds from the child's death to the lost screen

// The child's death on its own object: no hit points, the dying flag, its routines stopped
// and its "die" clip played. The NPC's own references are used when its mind has taken them.
void KillChild(engine::GameObject& child) {
    npc::AI* mind = child.GetComponent<npc::AI>();
    npc::CharacterDamage* damage = mind != nullptr ? mind->CharacterDamageComponent.get() : nullptr;
    if (damage == nullptr) damage = child.GetComponent<npc::CharacterDamage>();
    if (damage != nullptr) {
        damage->hitPoints = 0.0f;
        damage->die = true;
    }
    if (mind != nullptr) mind->StopAllRoutines();
    engine::Animation* animation = mind != nullptr ? mind->AnimationComponent.get() : nullptr;
    if (animation == nullptr) animation = child.GetComponentInChildren<engine::Animation>();
    if (animation != nullptr) animation->Play("die");
}
}  // namespace

engine::Ref<ProgressBarScript> ProgressBarScript::Instance{};

void ProgressBarScript::Describe(engine::TypeBuilder<ProgressBarScript>& t) {
    t.Name("ProgressBarScript")
        .State("slider", &ProgressBarScript::slider)
        .State("maxWidth", &ProgressBarScript::maxWidth)
        .Field("zidozid", &ProgressBarScript::zidozid)
        .Field("lose", &ProgressBarScript::lose)
        .Op("UpdateDisplay", &ProgressBarScript::UpdateDisplay)
        .Op("AddValue", &ProgressBarScript::AddValue)
        .Op("AddValuekid", &ProgressBarScript::AddValuekid)
        .Op("ResetBar", &ProgressBarScript::ResetBar)
        .Op("deadkid", &ProgressBarScript::deadkid)
        .Op("slenderappear", &ProgressBarScript::slenderappear);
}

void ProgressBarScript::OnEnable() {
    Instance = this;
    slider = gameObject().GetComponent<engine::Image>();
    maxWidth = 1.0f;
    UpdateDisplay(0.0f);
    StartRoutine("slenderappear", slenderappear());
}

void ProgressBarScript::OnDestroy() {
    // Callers reach the bar through Instance: once this bar is gone they find none and skip.
    if (Instance.get() == this) Instance = engine::Ref<ProgressBarScript>{};
}

void ProgressBarScript::UpdateDisplay(float value) {
    if (engine::Image* fill = slider.get()) fill->fillAmount = std::min(maxWidth * value, maxWidth);
}

float ProgressBarScript::Value() const {
    const engine::Image* fill = slider.get();
    if (fill == nullptr || maxWidth <= 0.0f) return 0.0f;
    return fill->fillAmount * 100.0f / maxWidth / 100.0f;
}

bool ProgressBarScript::Add(float amount) {
    UpdateDisplay(Value() + amount);
    const engine::Image* fill = slider.get();
    return fill != nullptr && fill->fillAmount >= maxWidth;
}

void ProgressBarScript::AddValue(float amount) {
    if (!Add(amount)) return;
    // Every further hit on the full bar writes the key again; the character goes only once.
    engine::Prefs::SetInt(progress::keys::Zidozid, 1);
    if (engine::GameObject* hunted = zidozid.get()) world().Destroy(*hunted);
}

void ProgressBarScript::AddValuekid(float amount) {
    // Every hit on a full bar starts the death again, and with it the lost screen 1.5 s later.
    if (Add(amount)) StartRoutine("deadkid", deadkid());
}

void ProgressBarScript::ResetBar() { UpdateDisplay(0.0f); }

engine::Routine ProgressBarScript::deadkid() {
    // A level without a child still shows the lost screen.
    if (engine::GameObject* child = world().FindWithTag("kid1")) KillChild(*child);
    co_await engine::WaitSeconds(kLoseDelay);
    if (engine::GameObject* screen = lose.get()) screen->SetActive(true);
}

engine::Routine ProgressBarScript::slenderappear() {
    if (zidozid == nullptr) co_return;
    for (;;) {
        const int n = world().random().Range(10, 20);
        const float seconds = static_cast<float>(n);
        co_await engine::WaitSeconds(seconds);
        engine::GameObject* hunted = zidozid.get();
        if (hunted == nullptr) co_return;
        hunted->SetActive(false);
        hunted->transform().SetPosition(engine::Vec3{0.0f});
        co_await engine::WaitSeconds(seconds);
        hunted = zidozid.get();
        if (hunted == nullptr) co_return;
        hunted->SetActive(true);
        co_await engine::NextFrame();
    }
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
