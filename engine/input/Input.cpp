// engine/input/Input.cpp: the per-frame button and axis state.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

template <class Map>
auto* FindIn(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it != map.end() ? &it->second : nullptr;
}

template <class Map>
auto& Slot(Map& map, std::string_view name) {
    auto it = map.find(name);
    if (it == map.end()) it = map.emplace(std::string(name), typename Map::mapped_type{}).first;
    return it->second;
}

}  // namespace

float SmoothAxis(float current, float raw, float maxStep) {
    if ((current > 0.0f && raw < 0.0f) || (current < 0.0f && raw > 0.0f)) current = 0.0f;
    if (raw > current) return std::min(current + maxStep, raw);
    return std::max(current - maxStep, raw);
}

Input* Input::Current() {
    World* current = World::Current();
    return current != nullptr ? current->GetSubsystem<Input>() : nullptr;
}

void Input::SetButton(std::string_view name, bool held) {
    if (listener_) listener_(name, held, 0.0f);
    Button& b = Slot(buttons_, name);
    b.fed = held;
    if (held != b.held) b.bounced = true;
}

void Input::SetAxis(std::string_view name, float raw) {
    if (listener_) listener_(name, std::nullopt, raw);
    Axis& a = Slot(axes_, name);
    if (!std::isfinite(raw)) {
        if (!a.warned) Log::Warningf("input: the axis \"{}\" was fed {}; it reads as 0", name, raw);
        a.warned = true;
        a.fed = 0.0f;
        return;
    }
    a.fed = std::clamp(raw, -kMaxAxis, kMaxAxis);
}

bool Input::GetButton(std::string_view name) const {
    const Button* b = FindIn(buttons_, name);
    return b != nullptr && b->held;
}

bool Input::GetButtonDown(std::string_view name) const {
    const Button* b = FindIn(buttons_, name);
    return b != nullptr && b->down;
}

bool Input::GetButtonUp(std::string_view name) const {
    const Button* b = FindIn(buttons_, name);
    return b != nullptr && b->up;
}

float Input::GetAxis(std::string_view name) const {
    const Axis* a = FindIn(axes_, name);
    return a != nullptr ? a->smoothed : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) const {
    const Axis* a = FindIn(axes_, name);
    return a != nullptr ? a->raw : 0.0f;
}

void Input::UpdateInput(World& world) {
    for (auto& [name, b] : buttons_) {
        const bool was = b.held;
        // A fed state that differs is taken; one that left and came back within the frame is
        // shown for this one frame, and the fed state is taken at the next phase.
        if (b.fed != was || b.bounced) b.held = !was;
        b.bounced = false;
        b.down = !was && b.held;
        b.up = was && !b.held;
    }
    const float step = kAxisSpeed * std::max(world.time().unscaledDeltaTime, 0.0f);
    for (auto& [name, a] : axes_) {
        a.raw = a.fed;
        a.smoothed = SmoothAxis(a.smoothed, a.raw, step);
    }
}

void Input::LateFrame(World& world) { buttonsShown_ = shown_.Check(world); }

void Input::SceneLoaded(World& world) {
    lockWanted_ = false;
    // A screen the scene starts with (a level's start offer) keeps the cursor free from its
    // first frame on.
    buttonsShown_ = shown_.Check(world);
}

}  // namespace engine
