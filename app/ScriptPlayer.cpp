/*
 * Turns a script's timed actions into input, component calls, host messages, store writes and
 * clicks. The constructor gives each action a frame and sorts by it. RunDue, called with a rising
 * frame count, first lets go of the buttons and axes whose time is up and then runs the actions
 * that have come due. Presses and timed axis values leave a Release behind for a later RunDue to
 * carry out. Object paths are looked up when an action runs, not when the script is read, and what
 * the scene cannot satisfy is thrown as a ScriptError.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "app/SceneQueries.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/io/ObjectPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Gui.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace app {
namespace {

// Frame counts come from divisions of decimal times by the step (0.1 / (1/60) is not exactly 6);
// this slack, far below one frame, keeps a time on a frame boundary on that boundary.
constexpr double kFrameSlack = 1e-6;

// The values passed to a call, with object paths looked up now.
std::vector<engine::Value> Arguments(const CallAction& call, const ScriptAction& action,
                                     const engine::World& world) {
    std::vector<engine::Value> values;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const CallArgument& argument = call.arguments[i];
        if (!argument.objectPath) {
            values.push_back(argument.value);
            continue;
        }
        engine::GameObject* object = engine::io::FindByPath(world, *argument.objectPath);
        if (object == nullptr) {
            // Arguments are counted from 1 in the message, though i starts at 0.
            throw ScriptError{fmt::format("{}: argument {}: no object at \"{}\"", DescribeAction(action),
                                          i + 1, *argument.objectPath)};
        }
        values.emplace_back(engine::Ref<engine::GameObject>(object));
    }
    return values;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions, double step) : step_(step) {
    for (ScriptAction& action : actions) {
        // A frame fixed by a recording wins over the one worked out from t. It is read here,
        // before the action is moved away.
        const long frame = action.frame.value_or(DueFrame(action.t, step));
        pending_.push_back(Pending{frame, std::move(action)});
    }
    // Stable, so that actions on one frame keep their file order even when their times differ: at
    // a step of 0.1, t = 0.58 written before t = 0.52 both fall on frame 6 and run in that order.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
}

long ScriptPlayer::DueFrame(double t, double step) {
    // Rounds up. At a step of 1/60, t = 0.1 comes to about 6 and the slack keeps it at 6, while t
    // = 0.11 comes to 6.6 and gives 7. A negative time counts as frame 0.
    return static_cast<long>(std::max(0.0, std::ceil(t / step - kFrameSlack)));
}

long ScriptPlayer::HoldFrames(double seconds, double step) {
    // Rounds to the nearest frame, not up: at 1/60, 0.25 s is 15 frames and 0.02 s (1.2) is 1. A
    // press without a duration arrives as 0 and still gets one frame.
    return std::max(1L, static_cast<long>(std::llround(seconds / step)));
}

void ScriptPlayer::RunDue(long frame, const ScriptTargets& targets) {
    // Releases first, so that a press falling due on the frame a previous one ends is a new press.
    std::vector<Release> kept;
    for (const Release& release : releases_) {
        // A release set for frame 45 is kept by RunDue(44) and carried out by RunDue(45), or by
        // the next later call if 45 is passed over.
        if (release.frame > frame) {
            kept.push_back(release);
        } else if (release.axis) {
            targets.input.SetAxis(release.name, 0.0f);
        } else {
            targets.input.SetButton(release.name, false);
        }
    }
    releases_ = std::move(kept);
    for (; next_ < pending_.size() && pending_[next_].frame <= frame; ++next_) {
        // Noted before it runs, so an action that throws is listed too. The pointer holds because
        // pending_ is not changed after the constructor.
        ran_.emplace_back(frame, &pending_[next_].action);
        Run(pending_[next_].action, frame, targets);
    }
}

void ScriptPlayer::Run(const ScriptAction& action, long frame, const ScriptTargets& targets) {
    if (const auto* press = std::get_if<PressAction>(&action.what)) {
        targets.input.SetButton(press->button, true);
        // Counted from the frame it really runs on, so a late press keeps its full length: 0.25 s
        // at 1/60, pressed on frame 30, ends on frame 45.
        releases_.push_back(Release{frame + HoldFrames(press->holdSeconds.value_or(0.0), step_), false,
                                    press->button});
    } else if (const auto* axis = std::get_if<AxisAction>(&action.what)) {
        targets.input.SetAxis(axis->axis, axis->value);
        if (axis->holdSeconds) {
            releases_.push_back(Release{frame + HoldFrames(*axis->holdSeconds, step_), true, axis->axis});
        }
    } else if (const auto* call = std::get_if<CallAction>(&action.what)) {
        engine::Component* component = nullptr;
        if (call->onPath) {
            engine::GameObject* object = engine::io::FindByPath(targets.world, *call->onPath);
            if (object == nullptr) {
                throw ScriptError{fmt::format("{}: no object at \"{}\"", DescribeAction(action), *call->onPath)};
            }
            component = FindComponentOn(*object, *call->type);
            if (component == nullptr) {
                throw ScriptError{fmt::format("{}: no enabled {} component on \"{}\"", DescribeAction(action),
                                              call->type->name, *call->onPath)};
            }
        } else {
            component = FindFirstComponent(targets.world, *call->type, true);
        }
        // Only the search of the whole scene can get here with nothing found; the path branch has
        // already thrown its own message.
        if (component == nullptr) {
            throw ScriptError{fmt::format("{}: no enabled {} component in the scene", DescribeAction(action),
                                          call->type->name)};
        }
        // The component's own type is asked first, so its operation wins over that of the type the
        // script names. The use of op below relies on ParseScript having checked the operation.
        const engine::Operation* op = component->type().FindOperation(call->operation);
        if (op == nullptr) op = call->type->FindOperation(call->operation);
        // Done before the call, so a path that leads nowhere stops the action before the operation
        // has changed anything.
        const std::vector<engine::Value> values = Arguments(*call, action, targets.world);
        try {
            op->invoke(*component, values);
        } catch (const engine::ValueError& e) {
            // Thrown again as a ScriptError so that the message names the action.
            throw ScriptError{fmt::format("{}: {}", DescribeAction(action), e.message)};
        } catch (const std::exception& e) {
            // The game's own failure, not the script's: it fails this call, the run goes on.
            engine::Log::Errorf("{}.{} failed: {}", call->type->name, call->operation, e.what());
        }
    } else if (const auto* host = std::get_if<HostAction>(&action.what)) {
        targets.host.Post(host->message);
    } else if (const auto* set = std::get_if<SetAction>(&action.what)) {
        if (const int* i = std::get_if<int>(&set->value)) {
            targets.store.SetInt(set->key, *i);
        } else {
            targets.store.SetString(set->key, std::get<std::string>(set->value));
        }
    } else if (const auto* click = std::get_if<ClickAction>(&action.what)) {
        Click(action, *click, frame, targets);
    } else if (const auto* gui = std::get_if<GuiAction>(&action.what)) {
        // Taken by the first immediate-mode button with that label in the next GUI pass.
        if (auto* module = targets.world.GetSubsystem<engine::Gui>()) module->ClickLabel(gui->label);
    }
}

// A missing object or Button throws, while a button that exists but is not on the screen is an
// outcome to be recorded.
void ScriptPlayer::Click(const ScriptAction& action, const ClickAction& click, long frame,
                         const ScriptTargets& targets) const {
    engine::GameObject* object = engine::io::FindByPath(targets.world, click.path);
    if (object == nullptr) {
        throw ScriptError{fmt::format("{}: no object at \"{}\"", DescribeAction(action), click.path)};
    }
    if (object->GetComponent<engine::Button>() == nullptr) {
        throw ScriptError{fmt::format("{}: \"{}\" has no Button", DescribeAction(action), click.path)};
    }
    ClickRecord record;
    // The time of the frame it runs on, not the action's own t: at 1/60, an action at 0.11 runs on
    // frame 7 and is recorded at about 0.117.
    record.t = static_cast<double>(frame) * step_;
    record.path = click.path;
    // The screen as it is now, on the headless screen's canvas. A button that is not on it
    // (inactive, shrunk to nothing) cannot be clicked; one under something else is not reached.
    const engine::UiFrame screen = engine::LayOutUi(targets.world, engine::ScreenContext());
    record.at = engine::CentreOf(screen, *object);
    if (record.at) {
        // The paths first: the listeners may change the scene.
        if (const engine::UiTarget* hit = engine::HitAt(screen, *record.at).element) {
            if (const engine::GameObject* element = hit->object.get()) record.hit = engine::io::PathOf(*element);
            if (const engine::Button* button = hit->button.get()) record.button = engine::io::PathOf(button->gameObject());
        }
        // Uses the same layout the hit was read from, so the record and the click work from one
        // picture of the screen.
        const engine::UiClick result = engine::ClickAt(targets.world, screen, *record.at);
        record.gui = result.gui;
        record.pressed = result.pressed;
    }
    // Clicks that found no point on the screen are noted too, with `at` empty and `pressed` false.
    if (targets.clicks != nullptr) targets.clicks->push_back(std::move(record));
}

}  // namespace app
