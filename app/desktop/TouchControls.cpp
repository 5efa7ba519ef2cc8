/*
 * Turns fingers into stick axes, look motion and held buttons. Down gives a finger one role, which
 * it keeps until Up or until the controls are hidden; Move updates its position. Feed, called once
 * a frame, writes the result to the input and clears the look motion gathered since the last call.
 * LayOut can run while fingers are down, because a finger stores its button's index and the
 * table's order is fixed.
 */
#include "app/desktop/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/KeyMap.h"
#include "app/desktop/OverlayPainter.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

// The controls on a 1280 × 720 screen; other sizes scale them by the shorter side's ratio.
constexpr float kStickRadius = 120.0f;
constexpr float kStickInset = 190.0f;  // the stick's centre from the left and bottom edges

struct ButtonPlace {
    const char* name;
    const char* label;
    // Lengths are in pixels of the 1280 × 720 layout and are scaled in LayOut.
    float fromRight, fromBottom;  // the centre, from the right and bottom edges
    float half;
};
// The right thumb's buttons round the fire button; pause and the weapon panel at the top right.
constexpr ButtonPlace kButtons[] = {
    {"Fire", "开火", 150.0f, 170.0f, 70.0f},
    {"Zoom", "瞄准", 330.0f, 110.0f, 48.0f},
    {"Jump", "跳跃", 150.0f, 345.0f, 48.0f},
    {"Crouch", "蹲下", 310.0f, 255.0f, 44.0f},
    {"Reload", "换弹", 460.0f, 110.0f, 44.0f},
    {"Weapon Panel", "武器", 70.0f, 470.0f, 40.0f},
    {"Pause", "暂停", 70.0f, 650.0f, 36.0f},
};

constexpr engine::Color kPad{0.1f, 0.1f, 0.12f, 0.35f};
constexpr engine::Color kPadLit{0.9f, 0.85f, 0.6f, 0.45f};
constexpr engine::Color kEdge{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kLabel{1.0f, 1.0f, 1.0f, 0.85f};

engine::GuiRect Square(engine::Vec2 centre, float half) {
    return engine::GuiRect{centre.x - half, centre.y - half, 2.0f * half, 2.0f * half};
}

}  // namespace

bool TouchButton::Contains(engine::Vec2 p) const {
    return std::abs(p.x - centre.x) <= half && std::abs(p.y - centre.y) <= half;
}

void TouchControls::LayOut(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // The smaller ratio keeps the controls in proportion. At 1920 × 720 it is min(1.5, 1) = 1, so
    // the fire button's centre is at (1770, 550), still measured from the right and bottom edges.
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    stickRadius_ = kStickRadius * scale;
    stickCentre_ = engine::Vec2(kStickInset * scale, h - kStickInset * scale);
    buttons_.clear();
    for (const ButtonPlace& place : kButtons) {
        buttons_.push_back(TouchButton{place.name, place.label,
                                       engine::Vec2(w - place.fromRight * scale, h - place.fromBottom * scale),
                                       place.half * scale});
    }
}

void TouchControls::Show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (!shown) {
        // fedButtons_ is left as it is, so the next Feed still sees which buttons were held and
        // lets them go.
        fingers_.clear();
        look_ = engine::Vec2(0.0f);
    }
}

// The stick is tried first, then the buttons, then the look area, so while the controls are shown
// a finger is taken wherever it lands.
bool TouchControls::Down(std::int64_t finger, engine::Vec2 point) {
    if (!shown_) return false;
    Finger f;
    f.last = f.at = point;
    const engine::Vec2 fromStick = point - stickCentre_;
    // The stick catches touches a quarter beyond its drawn radius: 150 pixels for a radius of 120.
    if (std::sqrt(fromStick.x * fromStick.x + fromStick.y * fromStick.y) <= stickRadius_ * 1.25f) {
        f.role = Role::Stick;
    } else {
        const auto hit = std::find_if(buttons_.begin(), buttons_.end(), [&](const TouchButton& b) { return b.Contains(point); });
        if (hit != buttons_.end()) {
            f.role = Role::Button;
            f.button = static_cast<std::size_t>(hit - buttons_.begin());
        } else {
            f.role = Role::Look;  // anywhere else turns the view
        }
    }
    fingers_[finger] = f;
    return true;
}

void TouchControls::Move(std::int64_t finger, engine::Vec2 point) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    // Steps add up, so several moves between two feeds, or two look fingers, are summed.
    if (f.role == Role::Look) look_ += point - f.last;
    f.last = f.at = point;
}

void TouchControls::Up(std::int64_t finger) { fingers_.erase(finger); }

bool TouchControls::Held(std::size_t button) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) {
        return entry.second.role == Role::Button && entry.second.button == button;
    });
}

void TouchControls::Feed(engine::Input& input, float lookSensitivity) {
    engine::Vec2 stick(0.0f);
    for (const auto& [id, f] : fingers_) {
        // The radius is 0 until the first LayOut, and the next line divides by it.
        if (f.role != Role::Stick || !(stickRadius_ > 0.0f)) continue;
        stick = (f.at - stickCentre_) / stickRadius_;
        const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
        // Past the rim the direction is kept and the length cut to 1: a finger 150 pixels right of
        // the centre at radius 120 gives 1.25, fed as 1.
        if (length > 1.0f) stick /= length;
    }
    // The map keeps an entry for each button once fed, so the axes are also written after hiding,
    // which brings the stick back to 0.
    if (shown_ || fedButtons_.size() > 0) {
        // The stick pushes up for forward: the window's y grows downwards.
        input.SetAxis("Joystick Move X", stick.x);
        input.SetAxis("Joystick Move Y", -stick.y);
        // Without look motion the axes are left alone, so the mouse motion already fed this frame
        // is not overwritten with 0.
        if (look_.x != 0.0f || look_.y != 0.0f) {
            input.SetAxis("Mouse X", look_.x * kMouseAxisPerPixel * lookSensitivity);
            input.SetAxis("Mouse Y", -look_.y * kMouseAxisPerPixel * lookSensitivity);
        }
    }
    look_ = engine::Vec2(0.0f);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool held = shown_ && Held(i);
        // A name not fed before starts as false.
        bool& fed = fedButtons_[buttons_[i].name];
        // A finger holds its button; letting go is fed once, so that a key held for the same
        // button is not let go every frame.
        if (held || fed) input.SetButton(buttons_[i].name, held);
        fed = held;
    }
}

void TouchControls::Paint(OverlayPainter& painter) const {
    if (!shown_) return;
    painter.Box(Square(stickCentre_, stickRadius_), kPad, kEdge, 2.0f);
    engine::Vec2 knob = stickCentre_;
    for (const auto& [id, f] : fingers_) {
        if (f.role != Role::Stick) continue;
        engine::Vec2 offset = f.at - stickCentre_;
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        // The knob is drawn no farther out than the rim, matching the cut in Feed.
        if (length > stickRadius_) offset *= stickRadius_ / length;
        knob = stickCentre_ + offset;
    }
    painter.Box(Square(knob, stickRadius_ * 0.4f), kPadLit, kEdge, 2.0f);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TouchButton& b = buttons_[i];
        painter.Box(Square(b.centre, b.half), Held(i) ? kPadLit : kPad, kEdge, 2.0f);
        painter.Text(b.label, b.centre, std::max(12, static_cast<int>(b.half * 0.55f)), kLabel, TextAnchor::Centre);
    }
}

}  // namespace desktop
