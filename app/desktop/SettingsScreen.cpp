/*
 * Draws the settings panel and edits its own copy of the settings from mouse and key events.
 * LayOut paints the open screen and, as it goes, records each clickable rectangle with an id in
 * controls_; the mouse handlers look points up in that list, so they act on what was last laid
 * out. Press decides from the id alone what a click does. Two optional states span events:
 * waiting_ names the action whose next key press will be bound, and dragging_ names the bar that
 * follows the mouse. Open has to come before events have an effect, and LayOut before clicks can
 * find a control.
 */
#include "app/desktop/SettingsScreen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/desktop/OverlayPainter.h"
#include "app/desktop/PlayerKeys.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GuiRect;
using engine::Vec2;

// A setting with a number: its row's label, range, step and how its value reads.
struct NumberRow {
    // Also the id of the row's bar in controls_; the two step buttons use it with "-" or "+"
    // added.
    const char* id;
    const char* label;
    const SettingRange* range;
    float step;
    float Settings::*field;
    std::string (*text)(float value);
};

std::string Percent(float value) { return fmt::format("{}%", std::lround(value * 100.0f)); }
std::string Factor(float value) { return fmt::format("{:.1f}", value); }
std::string Degrees(float value) { return fmt::format("{}°", std::lround(value)); }

// kRows picks these by index, so a row inserted in the middle shifts what the screen shows unless
// kRows is changed with it.
const NumberRow kNumbers[] = {
    {"masterVolume", "主音量", &kVolumeRange, 0.05f, &Settings::masterVolume, &Percent},
    {"musicVolume", "音乐音量", &kVolumeRange, 0.05f, &Settings::musicVolume, &Percent},
    {"effectsVolume", "音效音量", &kVolumeRange, 0.05f, &Settings::effectsVolume, &Percent},
    {"mouseSensitivity", "鼠标灵敏度", &kSensitivityRange, 0.1f, &Settings::mouseSensitivity, &Factor},
    {"fieldOfView", "视野", &kFieldOfViewRange, 1.0f, &Settings::fieldOfView, &Degrees},
};

// A setting that is on or off.
struct FlagRow {
    const char* id;
    const char* label;
    bool Settings::*field;
};

const FlagRow kFlags[] = {
    {"invertLook", "反转视角", &Settings::invertLook},
    {"fullscreen", "全屏", &Settings::fullscreen},
};

// The left column's rows, top to bottom: numbers by index, then flags by index.
struct Row {
    // Exactly one of the two pointers is set in each row; LayOut tests `number` and otherwise
    // follows `flag` without a check.
    const NumberRow* number;
    const FlagRow* flag;
};
const Row kRows[] = {{&kNumbers[0], nullptr}, {&kNumbers[1], nullptr}, {&kNumbers[2], nullptr},
                     {&kNumbers[3], nullptr}, {nullptr, &kFlags[0]},   {&kNumbers[4], nullptr},
                     {nullptr, &kFlags[1]}};

// Compares the whole id, so "musicVolume" is found and "musicVolume+" gives null. Press relies on
// this to tell a bar from its step buttons.
const NumberRow* NumberNamed(std::string_view id) {
    for (const NumberRow& row : kNumbers) {
        if (id == row.id) return &row;
    }
    return nullptr;
}

const FlagRow* FlagNamed(std::string_view id) {
    for (const FlagRow& row : kFlags) {
        if (id == row.id) return &row;
    }
    return nullptr;
}

// A value on its row's grid of steps, inside its range.
float Snapped(const NumberRow& row, float value) {
    // The grid is counted from the range's minimum, not from zero. A volume of 0.52 is 10.4 steps
    // of 0.05, rounds to 10 and gives 0.5.
    const float steps = std::round((value - row.range->min) / row.step);
    // The clamp stops a step past the end: 1.0 plus 0.05 is 21 steps, or 1.05, and comes back as
    // 1.0.
    return std::clamp(row.range->min + steps * row.step, row.range->min, row.range->max);
}

// Marks the ids of key buttons; the rest of the id is the action's name, so an action can never be
// mistaken for a setting or for "back".
constexpr std::string_view kKeyPrefix = "key:";

// Colours of the screen.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.09f, 0.10f, 0.13f, 0.97f};
constexpr Color kEdge{0.55f, 0.60f, 0.70f, 1.0f};
constexpr Color kFace{0.20f, 0.22f, 0.27f, 1.0f};
constexpr Color kWaiting{0.62f, 0.38f, 0.14f, 1.0f};
constexpr Color kBarBack{0.04f, 0.04f, 0.06f, 1.0f};
constexpr Color kBarFill{0.72f, 0.26f, 0.22f, 1.0f};
constexpr Color kText{0.92f, 0.92f, 0.95f, 1.0f};
constexpr Color kHeading{0.95f, 0.78f, 0.42f, 1.0f};
constexpr Color kHint{0.62f, 0.64f, 0.70f, 1.0f};
constexpr float kHoverLift = 0.12f;

// Brightens a control under the pointer by the same amount in each channel, capped at 1 and with
// alpha kept: kFace goes from 0.20, 0.22, 0.27 to 0.32, 0.34, 0.39.
Color Lifted(Color c, bool lift) {
    if (!lift) return c;
    return {std::min(c.r + kHoverLift, 1.0f), std::min(c.g + kHoverLift, 1.0f), std::min(c.b + kHoverLift, 1.0f), c.a};
}

// Lays the screen out on the canvas (canvas pixels from its top-left corner, y down) and turns
// that into window pixels.
class Layout {
public:
    Layout(const engine::UiContext& context, engine::UiFrame& frame)
        : canvas_(context.canvas), paint_(frame, context.measure) {}

    // With a canvas left edge of 20 and a scale of 1.5, x 140 lands at window pixel 230 and a
    // width of 1000 becomes 1500.
    GuiRect Rect(float x, float y, float width, float height) const {
        return {canvas_.left + x * canvas_.scale, canvas_.top + y * canvas_.scale, width * canvas_.scale,
                height * canvas_.scale};
    }
    Vec2 Point(float x, float y) const { return {canvas_.left + x * canvas_.scale, canvas_.top + y * canvas_.scale}; }
    // Rounded to whole pixels and kept at 1 or more, so that text on a very small canvas never
    // asks for size 0.
    int Size(float canvasSize) const { return std::max(1, static_cast<int>(std::lround(canvasSize * canvas_.scale))); }
    float Line() const { return std::max(1.0f, std::round(canvas_.scale)); }

    OverlayPainter& paint() { return paint_; }

private:
    engine::CanvasView canvas_;
    OverlayPainter paint_;
};

}  // namespace

SettingsScreen::SettingsScreen(Settings settings) : settings_(std::move(settings)) {}

void SettingsScreen::Open() {
    open_ = true;
    note_.clear();
}

// Drops the pending key and the drag too, so that reopening the screen does not resume either. The
// edited settings stay.
void SettingsScreen::Close() {
    open_ = false;
    waiting_.reset();
    dragging_.reset();
}

// The view points into waiting_, so it must not be kept past the next event that changes or clears
// it.
std::optional<std::string_view> SettingsScreen::waitingForKey() const {
    if (!waiting_) return std::nullopt;
    return std::string_view(*waiting_);
}

// The pointer leads into controls_ and is good only until the next LayOut, which clears the list.
// Where rectangles overlap, the one laid out first wins.
const SettingsScreen::Control* SettingsScreen::Find(Vec2 point) const {
    for (const Control& control : controls_) {
        if (control.rect.Contains(point.x, point.y)) return &control;
    }
    return nullptr;
}

std::string SettingsScreen::ControlAt(Vec2 point) const {
    const Control* control = Find(point);
    return control != nullptr ? control->id : "";
}

void SettingsScreen::MouseDown(Vec2 point) {
    if (!open_) return;
    note_.clear();
    const Control* control = Find(point);
    // A click anywhere else lets a key waited for be.
    if (control == nullptr || !control->id.starts_with(kKeyPrefix)) waiting_.reset();
    if (control != nullptr) Press(*control, point);
}

// The order of the tests matters: the key prefix first, then whole ids, and last the ids that end
// in a step sign.
void SettingsScreen::Press(const Control& control, Vec2 point) {
    const std::string& id = control.id;
    if (id.starts_with(kKeyPrefix)) {
        waiting_ = id.substr(kKeyPrefix.size());
        return;
    }
    if (id == "defaults") {
        // Resets every field, the key bindings included.
        settings_ = Settings{};
        return;
    }
    if (id == "back") {
        Close();
        return;
    }
    if (const FlagRow* flag = FlagNamed(id)) {
        settings_.*(flag->field) = !(settings_.*(flag->field));
        return;
    }
    if (NumberNamed(id) != nullptr) {
        // A press on the bar sets the value at once and also starts a drag. The id is stored
        // rather than the control, because controls_ is rebuilt while the button is held.
        dragging_ = id;
        SetFromBar(control, point.x);
        return;
    }
    // Cutting the last character turns "fieldOfView+" into "fieldOfView", which names the row; the
    // character itself gives the direction.
    const std::string_view base = std::string_view(id).substr(0, id.size() - 1);
    if (const NumberRow* row = NumberNamed(base); row != nullptr && (id.back() == '-' || id.back() == '+')) {
        float& value = settings_.*(row->field);
        value = Snapped(*row, value + (id.back() == '+' ? row->step : -row->step));
    }
}

void SettingsScreen::SetFromBar(const Control& bar, float x) {
    const NumberRow* row = NumberNamed(bar.id);
    if (row == nullptr || bar.rect.width <= 0.0f) return;
    // Clamping the share lets the mouse run past either end of the bar and hold the minimum or
    // maximum. Halfway along the field of view bar gives 67.5 degrees, which Snapped rounds to 68.
    const float share = std::clamp((x - bar.rect.x) / bar.rect.width, 0.0f, 1.0f);
    settings_.*(row->field) = Snapped(*row, row->range->min + share * (row->range->max - row->range->min));
}

// Only x is used and the pointer need not be over the bar, so a drag goes on when the mouse slips
// above or below it.
void SettingsScreen::MouseMove(Vec2 point) {
    if (!open_ || !dragging_) return;
    for (const Control& control : controls_) {
        if (control.id == *dragging_) SetFromBar(control, point.x);
    }
}

void SettingsScreen::MouseUp() { dragging_.reset(); }

void SettingsScreen::KeyDown(SDL_Scancode key) {
    if (!open_) return;
    if (!waiting_) {
        if (key == SDL_SCANCODE_ESCAPE) Close();
        return;
    }
    // While a key is awaited, Escape only cancels the wait; it takes a second press to close the
    // screen. Escape therefore never reaches Bind from here.
    if (key == SDL_SCANCODE_ESCAPE) {
        waiting_.reset();
        return;
    }
    PlayerKeys keys(settings_.keys);
    // On refusal waiting_ stays set, so the player can press another key straight away, and
    // settings_.keys is untouched because Bind worked on a copy.
    if (!keys.Bind(*waiting_, key)) {
        note_ = fmt::format("{} 由游戏保留，请换一个键", KeyName(key));
        return;
    }
    settings_.keys = keys.Changes();
    waiting_.reset();
}

// The point is in window pixels from the last layout; an id that was not laid out gives none.
std::optional<Vec2> SettingsScreen::CentreOf(std::string_view id) const {
    for (const Control& control : controls_) {
        if (control.id == id) return Vec2{control.rect.x + 0.5f * control.rect.width, control.rect.y + 0.5f * control.rect.height};
    }
    return std::nullopt;
}

engine::UiFrame SettingsScreen::LayOut(const engine::UiContext& context, std::optional<Vec2> pointer) {
    engine::UiFrame frame;
    frame.canvas = context.canvas;
    // Cleared before the open test, so a closed screen leaves no controls behind and returns a
    // frame with just its canvas set.
    controls_.clear();
    if (!open_) return frame;
    Layout at(context, frame);
    OverlayPainter& paint = at.paint();
    const float line = at.Line();
    auto hovered = [&](const GuiRect& r) { return pointer && r.Contains(pointer->x, pointer->y); };
    // A button: its face, its text, and its place among the controls.
    auto button = [&](const std::string& id, const GuiRect& r, const std::string& text, int size, bool waiting = false) {
        paint.Box(r, Lifted(waiting ? kWaiting : kFace, hovered(r)), kEdge, line);
        paint.Text(text, {r.x + 0.5f * r.width, r.y + 0.5f * r.height}, size, kText, TextAnchor::Centre);
        // The drawn rectangle is the one recorded, so what is seen and what can be clicked cannot
        // drift apart.
        controls_.push_back({id, r});
    };

    // The game dims behind the panel.
    paint.Box({0.0f, 0.0f, context.windowSize.x, context.windowSize.y}, kDim);
    paint.Box(at.Rect(140, 50, 1000, 620), kPanel, kEdge, line);
    paint.Text("设置", at.Point(640, 92), at.Size(34), kText, TextAnchor::Centre);

    // Left: sound and view.
    paint.Text("声音与画面", at.Point(180, 145), at.Size(24), kHeading);
    // y is the middle of a row: a button 36 high starts at y - 18. Seven rows 58 apart run from
    // 200 to 548, clear of the bottom buttons at 602.
    float y = 200.0f;
    for (const Row& row : kRows) {
        if (row.number != nullptr) {
            const NumberRow& n = *row.number;
            const float value = settings_.*(n.field);
            paint.Text(n.label, at.Point(180, y), at.Size(24), kText);
            button(std::string(n.id) + "-", at.Rect(350, y - 18, 36, 36), "−", at.Size(24));
            const GuiRect bar = at.Rect(396, y - 9, 170, 18);
            paint.Box(bar, Lifted(kBarBack, hovered(bar)), kEdge, line);
            // A field of view of 60 in 45..90 gives a share of one third, so a third of the bar is
            // filled.
            const float share = (value - n.range->min) / (n.range->max - n.range->min);
            if (share > 0.0f) paint.Box({bar.x, bar.y, bar.width * std::clamp(share, 0.0f, 1.0f), bar.height}, kBarFill);
            controls_.push_back({n.id, bar});
            button(std::string(n.id) + "+", at.Rect(576, y - 18, 36, 36), "+", at.Size(24));
            paint.Text(n.text(value), at.Point(624, y), at.Size(22), kText);
        } else {
            const FlagRow& f = *row.flag;
            paint.Text(f.label, at.Point(180, y), at.Size(24), kText);
            button(f.id, at.Rect(350, y - 18, 110, 36), settings_.*(f.field) ? "开" : "关", at.Size(22));
        }
        y += 58.0f;
    }

    // Right: the keys.
    paint.Text("按键", at.Point(700, 145), at.Size(24), kHeading);
    paint.Text("点击按键，再按下新键（Esc 取消）", at.Point(770, 147), at.Size(16), kHint);
    const PlayerKeys keys(settings_.keys);
    const auto actions = BindableActions();
    // One column while the rows keep the height of a key's button; two narrower ones beyond.
    constexpr std::size_t kOneColumnRows = 13;
    const std::size_t columns = actions.size() > kOneColumnRows ? 2 : 1;
    // Rounds up so that the last action still has a row: 15 actions in two columns make 8 rows,
    // with 7 in the second column.
    const std::size_t rows = (actions.size() + columns - 1) / columns;
    // Rows close up so that the last one sits no lower than 190 + 380 = 570, above the note at
    // 592. Thirteen rows get a step of about 31.7, still more than the 28 of a button. The test
    // for more than one row avoids dividing by zero.
    const float step = rows > 1 ? std::min(33.0f, 380.0f / static_cast<float>(rows - 1)) : 33.0f;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const BindableAction& action = actions[i];
        const bool waiting = waiting_ && *waiting_ == action.name;
        // Columns fill from top to bottom: with 8 rows, action 8 has i / rows = 1 and i % rows =
        // 0, so it heads the second column at x 905.
        const float left = 700.0f + (columns == 1 ? 0.0f : 205.0f * static_cast<float>(i / rows));
        y = 190.0f + step * static_cast<float>(i % rows);
        const std::string id = std::string(kKeyPrefix) + std::string(action.name);
        const std::string text = waiting ? "请按下新键…" : KeyName(keys.MainKey(action.name));
        if (columns == 1) {
            paint.Text(std::string(action.label), at.Point(left, y), at.Size(20), kText);
            button(id, at.Rect(880, y - 14, 220, 28), text, at.Size(18), waiting);
        } else {
            paint.Text(std::string(action.label), at.Point(left, y), at.Size(16), kText);
            button(id, at.Rect(left + 100.0f, y - 12, 100, 24), text, at.Size(15), waiting);
        }
    }
    if (!note_.empty()) paint.Text(note_, at.Point(700, 592), at.Size(18), kHeading);

    // These two ids are the literal strings Press compares with, so they must change together.
    button("defaults", at.Rect(465, 602, 150, 46), "恢复默认", at.Size(24));
    button("back", at.Rect(665, 602, 150, 46), "返回", at.Size(24));
    return frame;
}

}  // namespace desktop
