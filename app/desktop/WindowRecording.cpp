/*
 * Turns what happens in a window session into a list of input items stamped with frame numbers,
 * and plays such a list back. The recorder appends items in call order and leaves out sizes,
 * buttons and axes that did not change; Finish then trims the result to the frames run. On replay,
 * Feed hands buttons and axes to the engine's input while FrameSeconds supplies each frame's
 * length.
 */
#include "app/desktop/WindowRecording.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"

namespace desktop {

void WindowRecorder::Screen(long frame, int width, int height) {
    if (screen_ && screen_->first == width && screen_->second == height) return;
    screen_ = {width, height};
    app::RecordedInput item;
    item.frame = frame;
    item.kind = app::RecordedInput::Kind::Screen;
    item.point = engine::Vec2(static_cast<float>(width), static_cast<float>(height));
    recording_.input.push_back(std::move(item));
}

void WindowRecorder::Tap(long frame, double now, const engine::UiClick& click) {
    nlohmann::json action = nlohmann::json::object();
    action["t"] = now;
    if (click.gui) {
        action["gui"] = *click.gui;
    } else if (const engine::Button* button = click.button.get()) {
        action["click"] = engine::io::PathOf(button->gameObject());
    } else {
        return;  // a tap that reached no button did nothing to replay
    }
    app::RecordedInput item;
    item.frame = frame;
    item.action = std::move(action);
    recording_.input.push_back(std::move(item));
}

// scriptSeen_ counts the entries already copied, so each call records only the actions that ran
// since the last one.
void WindowRecorder::ScriptRan(long frame, const app::ScriptPlayer& script) {
    const auto& ran = script.ran();
    for (; scriptSeen_ < ran.size(); ++scriptSeen_) {
        app::RecordedInput item;
        item.frame = frame;
        item.action = ran[scriptSeen_].second->source;
        recording_.input.push_back(std::move(item));
    }
}

// A set `held` makes this a button and `raw` is ignored; without it, this is an axis. A name not
// seen before counts as released or 0, so a first report of 0 records nothing, 0.5 is recorded,
// and a repeated 0.5 is dropped.
void WindowRecorder::Fed(long frame, std::string_view name, std::optional<bool> held, float raw) {
    app::RecordedInput item;
    item.frame = frame;
    item.name = std::string(name);
    if (held) {
        const auto it = buttons_.find(name);
        if (it == buttons_.end() ? !*held : it->second == *held) return;  // unchanged (never held: off)
        buttons_[item.name] = *held;
        item.kind = app::RecordedInput::Kind::Button;
        item.held = *held;
    } else {
        const auto it = axes_.find(name);
        if (it == axes_.end() ? raw == 0.0f : it->second == raw) return;
        axes_[item.name] = raw;
        item.kind = app::RecordedInput::Kind::Axis;
        item.value = raw;
    }
    recording_.input.push_back(std::move(item));
}

app::Recording WindowRecorder::Finish(long frames, bool fixedStep) && {
    recording_.frames = frames;
    if (fixedStep) recording_.frameSeconds.clear();
    // With a varying step there is one length per frame: for 100 frames, 98 entries gain two of
    // recording_.step, and 103 lose the last three. A fixed step leaves the list empty, so
    // FrameSeconds falls back to the step.
    recording_.frameSeconds.resize(fixedStep ? 0 : static_cast<std::size_t>(frames), recording_.step);
    std::erase_if(recording_.input, [frames](const app::RecordedInput& item) { return item.frame > frames; });
    return std::move(recording_);
}

void WindowReplay::Feed(long frame, engine::Input& input) {
    // next_ only moves forward, so frames must be fed in rising order; items of skipped frames are
    // caught up here, and the other kinds are passed over.
    for (; next_ < recording_.input.size() && recording_.input[next_].frame <= frame; ++next_) {
        const app::RecordedInput& item = recording_.input[next_];
        if (item.kind == app::RecordedInput::Kind::Button) input.SetButton(item.name, item.held);
        if (item.kind == app::RecordedInput::Kind::Axis) input.SetAxis(item.name, item.value);
    }
}

double WindowReplay::FrameSeconds(long frame) const {
    if (frame >= 0 && static_cast<std::size_t>(frame) < recording_.frameSeconds.size()) {
        return recording_.frameSeconds[static_cast<std::size_t>(frame)];
    }
    return recording_.step;
}

}  // namespace desktop
