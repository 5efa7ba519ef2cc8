/*
 * Runs a scene frame by frame without a window and returns a status, a message and the report.
 * RunHeadless first settles the options, with a recording's set-up laid over them on replay, and
 * checks them before it builds the session. Its loop then feeds recorded window input, script
 * actions and bot input in that order before each frame. The helper classes split a recording's
 * input for that order, collect what the bot did and thin out its status lines. Run time lives in
 * one variable that a stamping step copies to new log lines, host calls and effects, so stamping
 * must follow whatever produces them.
 */
#include "app/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/bot/Bot.h"
#include "app/bot/BotStatus.h"
#include "app/GameSetup.h"
#include "app/Recording.h"
#include "app/Report.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/Ui.h"
#include "engine/store/Store.h"
#include "game/weapons/EffectRecord.h"

namespace app {
namespace {

// Far beyond any real run (a day of play is about 5 million frames at 60 per second); keeps the
// frame arithmetic away from overflow.
constexpr double kMaxFrames = 1e9;

// The report stays empty; RunHeadless fills it in only for runs that got as far as the frame loop
// or threw on the way there.
RunResult Failed(int status, std::string message) { return RunResult{status, std::move(message), {}}; }

// The number of frames the options ask for, or the reason they are bad.
std::variant<long, std::string> FrameCount(const RunOptions& options) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. The run time below is checked the same way.
    if (!(options.step > 0.0) || !std::isfinite(options.step)) {
        return std::string("the frame step must be a positive number of seconds");
    }
    if (options.seconds && options.frames) return std::string("give --seconds or --frames, not both");
    if (options.frames) {
        if (*options.frames < 0) return std::string("the number of frames must be 0 or more");
        if (static_cast<double>(*options.frames) > kMaxFrames) return std::string("too many frames");
        return *options.frames;
    }
    const double seconds = options.seconds.value_or(10.0);
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        return std::string("the run time must be 0 or more seconds");
    }
    // Rounds to the nearest frame, because the division is rarely exact: 10 s at 1/60 s gives 600
    // frames, and 0.01 s gives 0.6, so one frame.
    const double frames = std::round(seconds / options.step);
    // Checked while the count is still a double, since converting a value too large for long is
    // undefined. The limit of 1e9 fits even a 32-bit long.
    if (frames > kMaxFrames) return std::string("the run is too long for its frame step");
    return static_cast<long>(frames);
}

// The last error line of the log, for a message when a load fails.
std::string LastError() {
    // Walks back from the newest line, so the error nearest to the failed load is the one
    // reported.
    const auto& lines = engine::Log::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->level == engine::LogLevel::Error) return it->text;
    }
    return "the scene did not load";
}

// The options a recording's replay runs with: the recording's set-up over what was asked.
RunOptions ReplayOptions(const RunOptions& asked, const Recording& recording) {
    // Starts from a copy, so the choices a recording does not hold, such as the report file, the
    // inspections and the transcript, stay as asked. The policy for videos is set by the caller,
    // which has to parse it first.
    RunOptions options = asked;
    options.scene = recording.scene;
    options.seed = recording.seed;
    options.step = recording.step;
    // FrameCount refuses options that give both seconds and frames, so the seconds must go before
    // the recorded count is used.
    options.seconds.reset();
    options.frames = recording.frames;
    options.map = recording.map;
    options.level = recording.level;
    // The recorded keys stand in for a store file, so the replay starts from the progress the
    // recorded run saw and not from what a file holds now.
    options.store.reset();
    options.setInts.assign(recording.store.ints.begin(), recording.store.ints.end());
    options.setTexts.assign(recording.store.texts.begin(), recording.store.texts.end());
    return options;
}

// The window's own input of a recording (its size, buttons and axes), applied frame by frame as
// the window applied it: the size before the script's actions, buttons and axes after them (the
// window feeds its controls last).
class RawInput {
public:
    // Actions are left out because the script player runs those. The list must not change after
    // this, since held_ keeps pointers into it.
    explicit RawInput(const std::vector<RecordedInput>& input) {
        for (const RecordedInput& item : input) {
            if (item.kind != RecordedInput::Kind::Action) items_.push_back(item);
        }
    }
    void BeforeActions(long frame);
    void AfterActions(long frame, engine::Input& input);

private:
    std::vector<RecordedInput> items_;
    std::size_t next_ = 0;
    std::vector<const RecordedInput*> held_;  // this frame's buttons and axes, for AfterActions
};

void RawInput::BeforeActions(long frame) {
    held_.clear();
    // Each item is used once, and next_ never goes back. The list has to be sorted by frame, as
    // the loop stops at the first item that lies ahead and would hold back an earlier one behind
    // it.
    for (; next_ < items_.size() && items_[next_].frame <= frame; ++next_) {
        const RecordedInput& item = items_[next_];
        switch (item.kind) {
            case RecordedInput::Kind::Screen:
                // The size takes effect at once, so that the script's clicks of this frame land on
                // the layout they were recorded with. Buttons and axes are only set aside here.
                engine::Screen::SetSize(static_cast<int>(item.point.x), static_cast<int>(item.point.y));
                break;
            default: held_.push_back(&item); break;
        }
    }
}

// Must follow BeforeActions for the same frame, which fills the list. Items go in recorded order,
// so the last value for a name wins, also over one the script has just set.
void RawInput::AfterActions(long /*frame*/, engine::Input& input) {
    for (const RecordedInput* item : held_) {
        if (item->kind == RecordedInput::Kind::Button) input.SetButton(item->name, item->held);
        if (item->kind == RecordedInput::Kind::Axis) input.SetAxis(item->name, item->value);
    }
}

// The bot's input of a run as a recording keeps it: every change of a button or an axis it fed
// (an unchanged value is not kept: fed values hold), and each of its clicks as a click action.
class BotInput {
public:
    void Fed(long frame, std::string_view name, std::optional<bool> held, float raw) {
        RecordedInput item;
        item.frame = frame;
        item.name = std::string(name);
        // A present value marks a button, an absent one an axis; raw counts only for an axis.
        if (held) {
            const auto it = buttons_.find(name);
            // A button not seen before counts as let go. Fed true, true, false, it gives two
            // items, the press and the release; a first false gives none. Axes work the same way,
            // starting from 0.
            if (it == buttons_.end() ? !*held : it->second == *held) return;
            buttons_[item.name] = *held;
            item.kind = RecordedInput::Kind::Button;
            item.held = *held;
        } else {
            const auto it = axes_.find(name);
            if (it == axes_.end() ? raw == 0.0f : it->second == raw) return;
            axes_[item.name] = raw;
            item.kind = RecordedInput::Kind::Axis;
            item.value = raw;
        }
        items_.push_back(std::move(item));
    }
    // The item keeps its default kind, Action, so a replay runs the click through the script
    // player like any scripted one.
    void Clicked(long frame, double t, const std::string& path) {
        RecordedInput item;
        item.frame = frame;
        item.action = nlohmann::json{{"t", t}, {"click", path}};
        items_.push_back(std::move(item));
    }
    const std::vector<RecordedInput>& items() const { return items_; }

private:
    // The transparent comparison lets find take the string_view directly, without building a
    // string on each call.
    std::map<std::string, bool, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<RecordedInput> items_;
};

// The transcript's lines of how the bot's level stands: a line when it changed, at most one a
// second, and the outcome at once.
class StatusLines {
public:
    void Follow(const engine::World& world, double now, const Transcript& transcript) {
        // last_ is the status last printed, not last seen. After a line at 5.0 s, a change at 5.4
        // s is held back, and the status is printed once a full second has passed if it still
        // differs. A first status or a changed outcome does not wait.
        const std::optional<bot::LevelStatus> status = bot::StatusOf(world);
        if (!status || status == last_) return;
        const bool ended = last_ && status->outcome != last_->outcome;
        if (!ended && last_ && now - printedAt_ < 1.0) return;
        transcript.Note(now, "bot: " + status->Text());
        last_ = status;
        printedAt_ = now;
    }

private:
    std::optional<bot::LevelStatus> last_;
    double printedAt_ = 0.0;
};

// A bot's click as the report notes a script's click on the same button.
ClickRecord ClickOf(const bot::BotClick& click, double t) {
    ClickRecord record;
    record.t = t;
    record.path = click.path;
    record.at = click.at;
    if (const engine::GameObject* element = click.result.element.get()) record.hit = engine::io::PathOf(*element);
    if (const engine::Button* button = click.result.button.get()) record.button = engine::io::PathOf(button->gameObject());
    record.gui = click.result.gui;
    record.pressed = click.result.pressed;
    return record;
}

}  // namespace

// Anything that fails before the frame loop's try block, or a first scene that does not load,
// returns at once without a report. An exception inside the block still leads to a report, and to
// a recording if one was asked for, covering the frames that completed.
RunResult RunHeadless(const RunOptions& asked) {
    // --- a recording to play back stands in for the set-up --------------------------------------
    std::optional<Recording> replay;
    if (asked.replay) {
        if (asked.bot) return Failed(kBadArguments, "--replay plays its own input: no --bot with it");
        if (asked.script) return Failed(kBadArguments, "--replay plays its own input: no --script with it");
        try {
            replay = ReadRecording(*asked.replay);
        } catch (const RecordingError& e) {
            return Failed(kContentError, e.message);
        }
        // Checked here so that the policy can be dereferenced without a test once the options are
        // in place.
        if (!ParseVideoPolicy(replay->hostVideos)) {
            return Failed(kContentError, fmt::format("{}: \"host_videos\" is not succeed, never or after:S",
                                                     asked.replay->string()));
        }
    }
    // From here on the code reads options, not asked, so a recording's scene, step and frame count
    // go through the same checks as those given by hand.
    RunOptions options = replay ? ReplayOptions(asked, *replay) : asked;
    if (replay) options.videos = *ParseVideoPolicy(replay->hostVideos);

    // --- the options, checked before anything runs ------------------------------------------------
    if (options.scene.empty()) return Failed(kBadArguments, "--scene is required");
    const auto frameCount = FrameCount(options);
    if (const auto* error = std::get_if<std::string>(&frameCount)) return Failed(kBadArguments, *error);
    const long totalFrames = std::get<long>(frameCount);
    if (options.videos.delaySeconds &&
        (!(*options.videos.delaySeconds >= 0.0) || !std::isfinite(*options.videos.delaySeconds))) {
        return Failed(kBadArguments, "--host-videos after:S needs S of 0 or more seconds");
    }
    // Caught before the run, because at the end a misspelt type would merely be inspected as null.
    // Object paths are not checked and do give null when nothing is there.
    for (const std::string& type : options.inspectTypes) {
        if (engine::TypeRegistry::Find(type) == nullptr) {
            return Failed(kBadArguments, fmt::format("--inspect {}: no component type named \"{}\"", type, type));
        }
    }
    std::vector<ScriptAction> actions;
    if (replay) {
        try {
            actions = RecordedActions(*replay);
        } catch (const ScriptError& e) {
            return Failed(kContentError, fmt::format("{}: {}", asked.replay->string(), e.message));
        }
    } else if (options.script) {
        // Tested on its own so that a script that cannot be opened counts as a bad argument, while
        // one with bad content is a content error.
        if (!std::ifstream(*options.script).good()) {
            return Failed(kBadArguments, fmt::format("--script {}: cannot read the file", options.script->string()));
        }
        try {
            actions = ReadScriptFile(*options.script);
        } catch (const ScriptError& e) {
            return Failed(kContentError, e.message);
        }
    }
    // Standard output then carries only the JSON: the transcript and the bot's status lines are
    // both switched off by this flag.
    const bool reportToStdout = options.report && options.report->string() == "-";
    std::ofstream reportFile;
    if (options.report && !reportToStdout) {
        // Opened before the run so that an unwritable path fails at once and not after a long
        // simulation. This also empties an existing file, even if the set-up fails afterwards.
        // Binary mode keeps line ends the same on every platform.
        reportFile.open(*options.report, std::ios::binary | std::ios::trunc);
        if (!reportFile) {
            return Failed(kBadArguments, fmt::format("--report {}: cannot write the file", options.report->string()));
        }
    }

    // What the run notes; kept beyond the world, whose scene-load handler writes it.
    Transcript transcript(options.transcript && !reportToStdout);
    RunRecord record;
    double now = 0.0;

    // --- the session, as every front end builds it ------------------------------------------------
    SetupError setupError;
    const std::unique_ptr<GameSession> session = GameSession::Create(SetupFor(options), setupError);
    if (!session) return Failed(setupError.status, setupError.message);
    engine::World& world = session->world();
    engine::HostBridge& host = session->host();
    engine::Store& store = session->store();
    // What a recording keeps of the set-up: the store as the first frame finds it.
    const StoreSnapshot snapshot = SnapshotOf(store);

    // Notes the run time of everything written since the last call.
    // The weapon effects of this run, which a headless run cannot show, go into the report.
    weapons::EffectRecord::Clear();
    weapons::EffectRecord::SetRecording(true);
    // Extends each time list to the length of the list it runs parallel to. With five times and
    // eight log lines, the three new lines get the current run time and the first five keep
    // theirs. It has to run before now moves on, or entries would be dated too late.
    auto stamp = [&] {
        while (record.logTimes.size() < engine::Log::Lines().size()) record.logTimes.push_back(now);
        while (record.callTimes.size() < host.calls().size()) record.callTimes.push_back(now);
        while (record.effectTimes.size() < weapons::EffectRecord::Events().size()) record.effectTimes.push_back(now);
        transcript.Clicks(record.clicks);
        transcript.Flush(now, &host);
    };
    // Stamping first gives what was logged up to the load its time and puts it ahead of the
    // scene's own line in the transcript.
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) {
        stamp();
        record.scenes.emplace_back(name, now);
        transcript.SceneLoaded(name, now);
    });

    RunResult result;
    ScriptPlayer player(std::move(actions), options.step);
    ScriptTargets targets = session->targets();
    // The script player and the bot add to this one list, so the report shows their clicks in the
    // order they happened.
    targets.clicks = &record.clicks;
    RawInput raw(replay ? replay->input : std::vector<RecordedInput>{});
    const std::vector<double> frameSeconds = replay ? replay->frameSeconds : std::vector<double>{};
    std::optional<bot::Bot> botPlayer;
    if (options.bot) botPlayer.emplace(options.seed, !options.untilOutcome);
    BotInput botInput;
    StatusLines botStatus;
    long outcomeFrame = -1;
    // One second in frames: 60 at a step of 1/60 s. A step of 5 s would round to 0, so at least
    // one frame is kept.
    const long afterOutcome = std::max(1L, std::lround(1.0 / options.step));
    long frame = 0;
    try {
        if (!session->LoadFirstScene()) {
            stamp();
            return Failed(kContentError, LastError());
        }
        stamp();
        const auto step = static_cast<float>(options.step);
        while (true) {
            raw.BeforeActions(frame);
            player.RunDue(frame, targets);
            raw.AfterActions(frame, targets.input);
            if (botPlayer) {
                // The listener is set only around the bot's turn. Left on, it would also note
                // script input, which the recording already keeps as actions.
                if (options.record) {
                    targets.input.SetFeedListener([&](std::string_view name, std::optional<bool> held, float value) {
                        botInput.Fed(frame, name, held, value);
                    });
                }
                const std::optional<bot::BotClick> click = botPlayer->Tick(world, targets.input, now);
                targets.input.SetFeedListener({});
                if (click) {
                    const double t = static_cast<double>(frame) * options.step;
                    record.clicks.push_back(ClickOf(*click, t));
                    botInput.Clicked(frame, t, click->path);
                }
                if (options.untilOutcome && outcomeFrame < 0 && botPlayer->outcome() != bot::Outcome::None) {
                    outcomeFrame = frame;
                }
                if (options.transcript && !reportToStdout) botStatus.Follow(world, now, transcript);
            }
            stamp();
            // Tested after the input, so input for frame N is still applied once N frames have
            // run, and a run of 0 frames loads its scene and takes the input of frame 0.
            if (frame == totalFrames) break;
            // With the outcome seen at frame 300 and 60 frames to wait, the run ends at frame 360,
            // or earlier if the frame count runs out first.
            if (outcomeFrame >= 0 && frame >= outcomeFrame + afterOutcome) break;
            const bool timed = !frameSeconds.empty();
            // A recording with its own frame lengths needs one for each frame it asks to run.
            const double length = timed ? frameSeconds[static_cast<std::size_t>(frame)] : options.step;
            // Set before the frame runs, so scenes loaded and lines logged inside it carry the
            // time at its end. With a fixed step the time is multiplied out, not summed, so
            // rounding errors do not pile up over a long run.
            now = timed ? now + length : static_cast<double>(frame + 1) * options.step;
            world.RunFrame(timed ? static_cast<float>(length) : step);
            // Comes after the frame, so if the frame throws, the count holds only completed
            // frames.
            ++frame;
            stamp();
            if (options.reportEffects) record.effects.push_back(FrameEffects(world, frame, now));
        }
    } catch (const ScriptError& e) {
        // A script action that fails while running is a content error, kept apart from failures of
        // the game code.
        result = Failed(kContentError, e.message);
    } catch (const std::exception& e) {
        // Logged as well as returned, so that the stamp after the handlers dates the line and the
        // report's log shows it.
        engine::Log::Errorf("the run stopped: {}", e.what());
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s: {}", now, e.what()));
    } catch (const engine::ValueError& e) {
        engine::Log::Errorf("the run stopped: {}", e.message);
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s: {}", now, e.message));
    } catch (...) {
        engine::Log::Error("the run stopped: unknown error");
        result = Failed(kRunFailed, fmt::format("the game failed at run time {:.3f} s", now));
    }
    stamp();
    if (!result.message.empty()) transcript.Stopped(result.message);
    record.frames = frame;
    record.time = frameSeconds.empty() ? static_cast<double>(frame) * options.step : now;

    // --- the report ---------------------------------------------------------------------------------
    result.report = DumpReport(BuildReport(world, host, store, record, options, result));
    if (reportToStdout) {
        fmt::print("{}", result.report);
        std::fflush(stdout);
    } else if (options.report) {
        reportFile << result.report;
        // The stream buffers its output, so a full disk may show only after the flush. The report
        // text is already built by then; such a failure reaches the caller through the result, not
        // the report.
        reportFile.flush();
        if (!reportFile) {
            result.status = kBadArguments;
            result.message = fmt::format("--report {}: cannot write the file", options.report->string());
        }
    }
    if (options.record) {
        Recording recording;
        recording.scene = options.scene;
        recording.seed = options.seed;
        recording.step = options.step;
        // The frames that really ran, which can be fewer than asked for when the bot's outcome
        // ended the run.
        recording.frames = frame;
        recording.map = options.map;
        recording.level = options.level;
        recording.hostVideos = VideoPolicyText(options.videos.delaySeconds);
        recording.store = snapshot;
        if (replay) recording.frameSeconds.assign(frameSeconds.begin(), frameSeconds.begin() + frame);
        // The window's own input of a replayed recording stays; the actions are those that ran.
        std::vector<RecordedInput> ran;
        // Taken from what the player ran, not from the script, so actions that never came due are
        // not recorded.
        for (const auto& [when, action] : player.ran()) {
            RecordedInput item;
            item.frame = when;
            item.action = action->source;
            ran.push_back(std::move(item));
        }
        std::vector<RecordedInput> others;
        if (replay) {
            for (const RecordedInput& item : replay->input) {
                // An item at exactly the final count was still applied before the loop ended,
                // hence the inclusive test.
                if (item.kind != RecordedInput::Kind::Action && item.frame <= frame) others.push_back(item);
            }
        }
        // Both merges need their lists sorted by frame. For equal frames std::merge takes the
        // first list's items first, so window input at frame 3 comes before an action at frame 3,
        // and the bot's input comes last.
        const auto byFrame = [](const RecordedInput& a, const RecordedInput& b) { return a.frame < b.frame; };
        std::vector<RecordedInput> scripted;
        std::merge(others.begin(), others.end(), ran.begin(), ran.end(), std::back_inserter(scripted), byFrame);
        // The bot's input after the script's in each frame, as it was fed.
        std::merge(scripted.begin(), scripted.end(), botInput.items().begin(), botInput.items().end(),
                   std::back_inserter(recording.input), byFrame);
        // A recording that cannot be written replaces the status and message of the run itself,
        // while the report text stays in the result.
        if (std::string error = WriteRecording(recording, *options.record); !error.empty()) {
            result.status = kBadArguments;
            result.message = "--record " + error;
        }
    }
    transcript.Close(record.frames, record.time, world.scenes().activeSceneName(), world.time().timeScale, store);
    return result;
}

}  // namespace app
