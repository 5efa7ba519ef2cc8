#include "app/bot/BotControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace bot {
namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;
// Of the angle still to turn, the share turned in one tick, and the most in one tick (degrees):
// the view follows the look input smoothly, so a part at a time reaches the point without
// swinging past it.
constexpr float kTurnShare = 0.3f;
constexpr float kMaxTurn = 9.0f;
// A walk direction presses a walk button when it lies within about 67 degrees of it, so that
// diagonal directions press two.
constexpr float kPressAbove = 0.38f;

float Wrapped(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

}  // namespace

float BotControls::LookUnits(float degrees, float degreesPerUnit) { return degrees / degreesPerUnit; }

engine::Vec2 BotControls::Angles(engine::Vec3 direction) {
    const engine::Vec3 d = engine::math::Normalized(direction);
    return {std::atan2(d.x, d.z) * kDegrees, std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kDegrees};
}

void BotControls::Button(engine::Input& input, const std::string& name, bool held) {
    const auto it = std::find(held_.begin(), held_.end(), name);
    if (held == (it != held_.end())) return;
    input.SetButton(name, held);
    if (held) {
        held_.push_back(name);
    } else {
        held_.erase(it);
    }
}

void BotControls::Feed(engine::Input& input, const engine::Transform& view, float degreesPerUnit, const Hands& hands) {
    float yaw = hands.turn;
    float pitch = 0.0f;
    if (hands.lookAt) {
        const engine::Vec2 now = Angles(view.forward());
        const engine::Vec2 wanted = Angles(*hands.lookAt - view.position());
        yaw = Wrapped(wanted.x - now.x) * kTurnShare;
        pitch = (wanted.y - now.y) * kTurnShare;
    }
    yaw = std::clamp(yaw, -kMaxTurn, kMaxTurn);
    pitch = std::clamp(pitch, -kMaxTurn, kMaxTurn);
    const float units = degreesPerUnit > 0.0f ? degreesPerUnit : 1.0f;
    input.SetAxis("Mouse X", LookUnits(yaw, units));
    input.SetAxis("Mouse Y", LookUnits(pitch, units));

    engine::Vec3 forward = view.forward();
    forward.y = 0.0f;
    forward = engine::math::Normalized(forward);
    const engine::Vec3 right{forward.z, 0.0f, -forward.x};
    engine::Vec3 walk = hands.walk;
    walk.y = 0.0f;
    walk = engine::math::Normalized(walk);
    const float ahead = engine::math::Dot(walk, forward);
    const float aside = engine::math::Dot(walk, right);
    Button(input, "Forward", ahead > kPressAbove);
    Button(input, "Back", ahead < -kPressAbove);
    Button(input, "Right", aside > kPressAbove);
    Button(input, "Left", aside < -kPressAbove);

    // Presses: held one tick, let go the next, so that each one is a new press.
    const bool fire = hands.fire && !fired_;
    Button(input, "Fire", fire);
    fired_ = fire;
    const bool reload = hands.reload && !reloaded_;
    Button(input, "Reload", reload);
    reloaded_ = reload;
    const bool use = hands.use && !used_;
    Button(input, "Use", use);
    used_ = use;
    const bool jump = hands.jump && !jumped_;
    Button(input, "Jump", jump);
    jumped_ = jump;
    const int weapon = switched_ == 0 ? hands.weapon : 0;
    for (int n = 1; n <= 9; ++n) Button(input, "Select Weapon " + std::to_string(n), n == weapon);
    switched_ = weapon;
}

void BotControls::Release(engine::Input& input) {
    input.SetAxis("Mouse X", 0.0f);
    input.SetAxis("Mouse Y", 0.0f);
    for (const std::string& name : held_) input.SetButton(name, false);
    held_.clear();
    fired_ = used_ = reloaded_ = jumped_ = false;
    switched_ = 0;
}

}  // namespace bot
