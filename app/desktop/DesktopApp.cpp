#include "app/desktop/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/Recording.h"
#include "app/RunOptions.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/Transcript.h"
#include "app/bot/Bot.h"
#include "app/desktop/FrameTimeOverlay.h"
#include "app/desktop/GlRenderer.h"
#include "app/desktop/InputFeeder.h"
#include "app/desktop/OpenAlOutput.h"
#include "app/desktop/OverlayPainter.h"
#include "app/desktop/PlayerSettings.h"
#include "app/desktop/PngFile.h"
#include "app/desktop/SceneView.h"
#include "app/desktop/SettingsFile.h"
#include "app/desktop/SettingsScreen.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/TouchControls.h"
#include "app/desktop/ViewSettings.h"
#include "app/desktop/WindowRecording.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace desktop {
namespace {

// The longest real frame passed to the world: a stall (a slow load, a dragged window) does not
// throw the game forward by seconds at once.
constexpr double kMaxFrameSeconds = 0.25;
// Without vsync the loop paces itself to about this frame length; with it, a display that only
// claims to wait (a virtual one) still gets no more than this many frames a second.
constexpr double kPaceSeconds = 1.0 / 60.0;
constexpr double kVsyncFloorSeconds = 1.0 / 500.0;

DesktopResult Failed(int status, std::string message) { return {true, status, std::move(message)}; }

struct PadCloser {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
};
using Pad = std::unique_ptr<SDL_GameController, PadCloser>;

// The window is the device the game asks for its settings screen and for quitting while this
// lives; afterwards the game is back to a device that has neither.
class PlatformServices {
public:
    PlatformServices(std::function<void()> openSettings, std::function<void()> quit) {
        engine::Platform::SetSettingsOpener(std::move(openSettings));
        engine::Platform::SetQuitHandler(std::move(quit));
    }
    ~PlatformServices() {
        engine::Platform::SetSettingsOpener(nullptr);
        engine::Platform::SetQuitHandler(nullptr);
    }
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
};

// The axes a script feeds, and the frame after which it has nothing more to do: until then the
// mouse and the pad leave those axes to it.
struct ScriptedAxes {
    std::set<std::string, std::less<>> names;
    long lastFrame = 0;
};

ScriptedAxes AxesOf(const std::vector<app::ScriptAction>& actions, double step) {
    ScriptedAxes axes;
    for (const app::ScriptAction& action : actions) {
        long last = app::ScriptPlayer::DueFrame(action.t, step);
        if (const auto* axis = std::get_if<app::AxisAction>(&action.what)) {
            axes.names.insert(axis->axis);
            if (axis->holdSeconds) last += app::ScriptPlayer::HoldFrames(*axis->holdSeconds, step);
        } else if (const auto* press = std::get_if<app::PressAction>(&action.what); press && press->holdSeconds) {
            last += app::ScriptPlayer::HoldFrames(*press->holdSeconds, step);
        }
        axes.lastFrame = std::max(axes.lastFrame, last);
    }
    return axes;
}

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// One play session in the window: events, frames, drawing.
class Session {
public:
    Session(const DesktopOptions& options, app::GameSession& game, Window& window, GlRenderer& gl, TextRenderer& texts,
            app::ScriptPlayer* script, ScriptedAxes scripted, const Settings& settings)
        : options_(options), game_(game), window_(window), gl_(gl), texts_(texts), script_(script),
          scripted_(std::move(scripted)), player_(options.settingsFile, settings, options.window.fullscreen) {
        FollowSettings();
        if (!scripted_.names.empty()) feeder_.LeaveAxes(scripted_.names);
        game_.world().SetPhaseClock([] { return Seconds(SDL_GetPerformanceCounter()); });
    }

    /// Records the session into `recorder` (null: no recording).
    void RecordInto(WindowRecorder* recorder) { recorder_ = recorder; }
    /// Plays `replay`'s input instead of the live controls (null: the live controls).
    void ReplayFrom(WindowReplay* replay) { replay_ = replay; }
    /// The bot plays instead of the live controls, seeded from the session's seed; a person
    /// watches (the window's keys and clicks reach nothing of the game but its own keys).
    void LetTheBotPlay() { bot_.emplace(options_.seed, true); }

    /// The game asks for the settings screen.
    void OpenSettings() {
        if (settings().open()) return;
        settings().Open();
        feeder_.ReleaseAll();  // no key stays held in the game behind the screen
    }
    /// The game asks to quit.
    void Quit() { quit_ = true; }

    // Runs until the window closes or the frame count is reached; the exit status.
    DesktopResult Run(app::Transcript& transcript, double& now) {
        now_ = &now;
        Uint64 last = SDL_GetPerformanceCounter();
        previousTick_ = last;
        const auto ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!quit_) {
            HandleEvents();
            if (quit_) break;
            const Uint64 tick = SDL_GetPerformanceCounter();
            double seconds = static_cast<double>(tick - last) / ticksPerSecond;
            last = tick;
            if (frame_ == 0) seconds = kPaceSeconds;
            seconds = std::clamp(options_.step.value_or(seconds), 0.0, kMaxFrameSeconds);
            if (replay_ != nullptr) seconds = replay_->FrameSeconds(frame_);

            int width = 0, height = 0;
            window_.Size(width, height);
            engine::Screen::SetSize(width, height);
            if (recorder_ != nullptr) recorder_->Screen(frame_, width, height);
            if (options_.touch) {
                touch_.LayOut(width, height);
                touch_.Show(game_.input().cursorLocked() && !settings().open() && replay_ == nullptr);
            }
            if (script_ != nullptr) script_->RunDue(frame_, game_.targets());
            if (recorder_ != nullptr && script_ != nullptr) recorder_->ScriptRan(frame_, *script_);
            if (quit_) break;  // a scripted click on the quit button
            if (!scripted_.names.empty() && frame_ > scripted_.lastFrame) {
                scripted_.names.clear();
                feeder_.LeaveAxes({});  // the script is over: the mouse looks again
            }
            if (replay_ != nullptr) {
                replay_->Feed(frame_, game_.input());
            } else if (bot_) {
                PlayBot(now);
            } else if (recorder_ != nullptr) {
                game_.input().SetFeedListener([this](std::string_view name, std::optional<bool> held, float raw) {
                    recorder_->Fed(frame_, name, held, raw);
                });
                FeedControls();
                game_.input().SetFeedListener({});
            } else {
                FeedControls();
            }
            now += seconds;
            game_.world().RunFrame(static_cast<float>(seconds));
            if (recorder_ != nullptr) recorder_->FrameLasted(seconds);
            ++frame_;
            transcript.Flush(now, &game_.host());
            std::fflush(stdout);  // the transcript shows as it happens, also through a pipe
            FollowSettings();
            FollowCursorLock();
            const Uint64 drawStart = SDL_GetPerformanceCounter();
            Draw(width, height);
            const double drawn = Seconds(SDL_GetPerformanceCounter() - drawStart);
            if (frame_ > 1) frameTimes_.Add(FrameSample::Of(game_.world().phaseTimes(), Seconds(tick - previousTick_), drawn));
            previousTick_ = tick;

            const bool replayed = replay_ != nullptr && frame_ >= replay_->frames();
            if ((options_.frames && frame_ >= *options_.frames) || replayed) {
                if (options_.screenshot) {
                    if (std::string error = Screenshot(*options_.screenshot); !error.empty()) return Failed(app::kBadArguments, error);
                }
                quit_ = true;
            }
            if (screenshotWanted_) {
                screenshotWanted_ = false;
                const std::string file = fmt::format("game-screenshot-{}.png", frame_);
                const std::string error = Screenshot(file);
                fmt::print("{}\n", error.empty() ? fmt::format("screenshot: {}", file) : fmt::format("screenshot failed: {}", error));
            }
            window_.Swap();
            if (!options_.frames) Pace(tick, ticksPerSecond, window_.vsync() ? kVsyncFloorSeconds : kPaceSeconds);
        }
        FollowSettings(true);
        return {true, app::kCompleted, ""};
    }

    long frames() const { return frame_; }

private:
    SettingsScreen& settings() { return player_.screen(); }

    void HandleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (event.type) {
                case SDL_QUIT: quit_ = true; break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) feeder_.ReleaseAll();
                    break;
                case SDL_KEYDOWN:
                    if (event.key.repeat != 0) break;
                    if (event.key.keysym.scancode == SDL_SCANCODE_F12) {
                        screenshotWanted_ = true;
                        continue;
                    }
                    if (event.key.keysym.scancode == SDL_SCANCODE_F3) {
                        frameTimes_.Toggle();
                        continue;
                    }
                    if (settings().open()) {
                        settings().KeyDown(event.key.keysym.scancode);
                        continue;
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    if (options_.touch && !settings().open() && replay_ == nullptr) Finger(event.tfinger);
                    continue;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (event.button.which == SDL_TOUCH_MOUSEID) continue;  // a finger, taken above
                    if (options_.touch && !settings().open() && replay_ == nullptr && event.button.button == SDL_BUTTON_LEFT) {
                        const engine::Vec2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
                        if (event.type == SDL_MOUSEBUTTONDOWN) {
                            FingerDown(kMouseFinger, point);
                        } else {
                            touch_.Up(kMouseFinger);
                        }
                        continue;
                    }
                    if (settings().open()) {
                        SettingsMouse(event.button);
                    } else {
                        MouseButton(event.button);
                    }
                    continue;
                case SDL_MOUSEMOTION:
                    if (options_.touch && event.motion.which != SDL_TOUCH_MOUSEID) {
                        touch_.Move(kMouseFinger, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                    }
                    if (settings().open()) {
                        settings().MouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                        continue;
                    }
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.emplace_back(pad);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    std::erase_if(pads_, [&](const Pad& pad) {
                        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == event.cdevice.which;
                    });
                    break;
                default: break;
            }
            // The settings screen takes the keyboard, the mouse and the pad while it is open: the
            // game behind it gets no press (the letting go of what was held still reaches it).
            const bool taken = settings().open() &&
                               (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEWHEEL || event.type == SDL_MOUSEMOTION ||
                                event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERAXISMOTION);
            if (!taken) feeder_.OnEvent(event);
        }
    }

    void SettingsMouse(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            settings().MouseDown({static_cast<float>(event.x), static_cast<float>(event.y)});
        } else {
            settings().MouseUp();
        }
    }

    // Lays what changed in the settings onto the session; keeps them once the screen closed.
    void FollowSettings(bool ending = false) {
        SettingsTargets targets;
        targets.audio = game_.world().GetSubsystem<engine::AudioSystem>();
        targets.feeder = &feeder_;
        targets.setFullscreen = [this](bool on) { return window_.SetFullscreen(on); };
        for (const std::string& problem : player_.Follow(targets, ending)) fmt::print(stderr, "game_play: {}\n", problem);
    }

    // A finger of the touch screen, in window pixels.
    void Finger(const SDL_TouchFingerEvent& event) {
        int width = 0, height = 0;
        window_.Size(width, height);
        const engine::Vec2 point{event.x * static_cast<float>(width), event.y * static_cast<float>(height)};
        const auto id = static_cast<std::int64_t>(event.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            FingerDown(id, point);
        } else if (event.type == SDL_FINGERMOTION) {
            touch_.Move(id, point);
        } else {
            touch_.Up(id);
        }
    }

    // The bot's tick before a frame: its clicks are taps, its input is fed as the controls' is.
    void PlayBot(double now) {
        if (recorder_ != nullptr) {
            game_.input().SetFeedListener([this](std::string_view name, std::optional<bool> held, float raw) {
                recorder_->Fed(frame_, name, held, raw);
            });
        }
        const std::optional<bot::BotClick> click = bot_->Tick(game_.world(), game_.input(), now);
        game_.input().SetFeedListener({});
        if (click && recorder_ != nullptr) recorder_->Tap(frame_, now, click->result);
    }

    // A press on the UI clicks it; anything else is the game's fire or sights button.
    void MouseButton(const SDL_MouseButtonEvent& event) {
        if (replay_ != nullptr || bot_) return;  // a replay plays the recorded taps only, the bot its own
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down && event.button == SDL_BUTTON_LEFT && !game_.input().cursorLocked()) {
            const engine::Vec2 point{static_cast<float>(event.x), static_cast<float>(event.y)};
            if (ClickUi(point)) return;
        }
        feeder_.MouseButton(event.button, down);
    }

    // Clicks what is on the screen at a point, as a script's click does; false when nothing of
    // the UI is there. Listeners run now, between frames; a failing listener is an error line in
    // the log and the game goes on.
    bool ClickUi(engine::Vec2 point) {
        try {
            const engine::UiClick click = engine::ClickAt(game_.world(), ui_, point);
            if (recorder_ != nullptr) recorder_->Tap(frame_, now_ != nullptr ? *now_ : 0.0, click);
            return click.taken();
        } catch (const std::exception& e) {
            engine::Log::Errorf("a button's listener failed: {}", e.what());
        } catch (const engine::ValueError& e) {
            engine::Log::Errorf("a button's listener failed: {}", e.message);
        }
        return true;
    }

    // The window's keys, mouse and pads, then the on-screen controls (a finger on a button holds
    // it whatever the keys do).
    void FeedControls() {
        feeder_.Feed(game_.input());
        if (options_.touch) touch_.Feed(game_.input(), player_.applied().mouseSensitivity);
    }

    // With --touch a finger (or the mouse, as one finger) goes to the on-screen controls while
    // they are up, else it taps the UI.
    void FingerDown(std::int64_t finger, engine::Vec2 point) {
        if (touch_.Down(finger, point)) return;
        ClickUi(point);
    }

    void FollowCursorLock() {
        // The on-screen controls keep the pointer free: the mouse is a finger.
        const bool locked = game_.input().cursorLocked() && !settings().open() && !options_.touch;
        if (locked == cursorLocked_) return;
        cursorLocked_ = locked;
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    }

    void Draw(int width, int height) {
        gl_.BeginFrame(width, height);
        const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        std::optional<CameraView> camera = MainCameraView(game_.world(), aspect);
        if (camera) camera = WithFieldOfView(*camera, player_.applied().fieldOfView);
        const std::vector<TextureView> textures = TextureViews(game_.world());
        if (camera || !textures.empty()) {
            const std::vector<SceneDraw> draws = CollectSceneDraws(game_.world());
            const std::vector<SceneLight> lights = CollectLights(game_.world());
            // Render textures first: the window's view shows them on their screens.
            for (const TextureView& texture : textures) gl_.DrawTextureView(texture, draws, lights);
            if (camera) gl_.DrawScene(*camera, draws, lights);
        }
        engine::UiContext context;
        context.canvas = engine::FitCanvas(width, height);
        context.windowSize = {static_cast<float>(width), static_cast<float>(height)};
        context.measure = [this](const std::string& text, int size) { return texts_.Measure(text, size); };
        if (camera) context.projectWorld = WorldProjection(*camera, context.windowSize);
        ui_ = engine::LayOutUi(game_.world(), context);
        std::optional<engine::Vec2> pointer;
        if (!cursorLocked_) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pointer = engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
        }
        if (pointer && !settings().open()) engine::Highlight(ui_, *pointer);
        gl_.DrawOverlay(ui_, texts_);
        if (settings().open()) gl_.DrawOverlay(settings().LayOut(context, pointer), texts_);
        if (touch_.shown()) {
            engine::UiFrame controls;
            controls.canvas = context.canvas;
            OverlayPainter painter(controls, context.measure);
            touch_.Paint(painter);
            gl_.DrawOverlay(controls, texts_);
        }
        if (frameTimes_.shown()) gl_.DrawOverlay(frameTimes_.LayOut(context), texts_);
        gl_.EndFrame();
        texts_.EndFrame();
    }

    std::string Screenshot(const std::filesystem::path& file) const {
        return WritePng(file, gl_.width(), gl_.height(), gl_.ReadPixels());
    }

    // Waits until a frame that began at frameStart has lasted `seconds`.
    static void Pace(Uint64 frameStart, double ticksPerSecond, double seconds) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        if (spent < seconds) SDL_Delay(static_cast<Uint32>(std::ceil((seconds - spent) * 1000.0)));
    }

    const DesktopOptions& options_;
    app::GameSession& game_;
    Window& window_;
    GlRenderer& gl_;
    TextRenderer& texts_;
    app::ScriptPlayer* script_;
    // The mouse's finger id among the touch screen's (which are never negative).
    static constexpr std::int64_t kMouseFinger = -1;
    TouchControls touch_;
    WindowRecorder* recorder_ = nullptr;
    std::optional<bot::Bot> bot_;
    WindowReplay* replay_ = nullptr;
    double* now_ = nullptr;
    ScriptedAxes scripted_;
    PlayerSettings player_;
    FrameTimeOverlay frameTimes_;
    Uint64 previousTick_ = 0;
    InputFeeder feeder_;
    engine::UiFrame ui_;  // what is on the screen: clicks are tested against it
    std::vector<Pad> pads_;
    long frame_ = 0;
    bool quit_ = false;
    bool cursorLocked_ = false;
    bool screenshotWanted_ = false;
};

}  // namespace

app::SetupOptions SetupFor(const DesktopOptions& options) {
    app::SetupOptions setup;
    setup.scene = options.scene;
    setup.contentRoot = options.contentRoot.value_or(engine::io::Content::DefaultRoot());
    setup.seed = options.seed;
    setup.store = options.store;
    setup.videos = options.videos;
    setup.map = options.map;
    setup.level = options.level;
    setup.setInts = options.setInts;
    return setup;
}

DesktopResult RunDesktop(const DesktopOptions& asked) {
    // --- a recording to play back brings the set-up and the input ----------------------------
    std::optional<app::Recording> recording;
    if (asked.replay) {
        if (asked.script) return Failed(app::kBadArguments, "--replay plays its own input: no --script with it");
        try {
            recording = app::ReadRecording(*asked.replay);
        } catch (const app::RecordingError& e) {
            return Failed(app::kContentError, e.message);
        }
        if (!app::ParseVideoPolicy(recording->hostVideos)) {
            return Failed(app::kContentError, fmt::format("{}: \"host_videos\" is not succeed, never or after:S",
                                                          asked.replay->string()));
        }
    }
    DesktopOptions options = asked;
    if (recording) {
        options.scene = recording->scene;
        options.seed = recording->seed;
        options.videos = *app::ParseVideoPolicy(recording->hostVideos);
        if (recording->frameSeconds.empty()) options.step = recording->step;
    }
    // --- the options, before any window opens --------------------------------------
    if (options.script && !options.step) return Failed(app::kBadArguments, "--script needs --step (a fixed frame step)");
    if (options.screenshot && !options.frames && !recording) {
        return Failed(app::kBadArguments, "--screenshot needs --frames");
    }
    std::vector<app::ScriptAction> actions;
    if (recording) {
        try {
            actions = app::RecordedActions(*recording);
        } catch (const app::ScriptError& e) {
            return Failed(app::kContentError, fmt::format("{}: {}", asked.replay->string(), e.message));
        }
    } else if (options.script) {
        if (!std::ifstream(*options.script).good()) {
            return Failed(app::kBadArguments, fmt::format("--script {}: cannot read the file", options.script->string()));
        }
        try {
            actions = app::ReadScriptFile(*options.script);
        } catch (const app::ScriptError& e) {
            return Failed(app::kContentError, e.message);
        }
    }
    // --- the window ---------------------------------------------------------------------------------
    DesktopResult noWindow;
    if (!DisplayNamed()) {
        noWindow.message = "no display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are not set)";
        return noWindow;
    }
    const std::unique_ptr<SdlLibrary> sdl = SdlLibrary::Open(noWindow.message);
    if (!sdl) return noWindow;
    const std::unique_ptr<Window> window = Window::Open(options.window, noWindow.message);
    if (!window) return noWindow;
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<TtfLibrary> ttf;
    std::unique_ptr<TextRenderer> texts;
    try {
        gl = std::make_unique<GlRenderer>();
        ttf = std::make_unique<TtfLibrary>();
        texts = std::make_unique<TextRenderer>(kDefaultFontFile);
    } catch (const std::exception& e) {
        return Failed(app::kBadArguments, e.what());
    }
    if (recording) {
        fmt::print("Playing in a window: the recording {} (scene \"{}\", seed {}, {} frames)\n", asked.replay->string(),
                   options.scene, options.seed, recording->frames);
    } else {
        fmt::print("Playing in a window: scene \"{}\", seed {}, progress in {}{}\n", options.scene, options.seed,
                   options.store.string(), options.bot ? "; the bot plays" : "");
    }
    std::fflush(stdout);  // the first line, before any other the session prints to standard error
    // The player's settings; the window's shape asked for on the command line wins at the start.
    Settings settings;
    if (!options.settingsFile.empty()) {
        LoadedSettings loaded = LoadSettings(options.settingsFile);
        for (const std::string& problem : loaded.problems) fmt::print(stderr, "game_play: settings: {}\n", problem);
        settings = std::move(loaded.settings);
    }
    if (options.windowShapeGiven) settings.fullscreen = options.window.fullscreen;

    // --- the session, as a headless run builds it, with sound to the device ---------------------------
    // The transcript outlives the world, whose scene-load handler writes it.
    app::Transcript transcript(true);
    double now = 0.0;
    app::SetupError setupError;
    app::SetupOptions setup = SetupFor(options);
    if (recording) {
        // A replay plays on the store as the recording found it, in memory: the player's own
        // progress is left alone.
        setup.store.reset();
        setup.setInts.assign(recording->store.ints.begin(), recording->store.ints.end());
        setup.setTexts.assign(recording->store.texts.begin(), recording->store.texts.end());
    }
    const std::unique_ptr<app::GameSession> game = app::GameSession::Create(setup, setupError);
    if (!game) return Failed(setupError.status, setupError.message);
    std::optional<WindowRecorder> recorder;
    if (options.record) {
        app::Recording setUp;
        setUp.scene = options.scene;
        setUp.seed = options.seed;
        setUp.step = options.step.value_or(1.0 / 60.0);
        setUp.hostVideos = app::VideoPolicyText(options.videos.delaySeconds);
        setUp.map = options.map;
        setUp.level = options.level;
        setUp.store = app::SnapshotOf(game->store());
        recorder.emplace(std::move(setUp));
    }
    std::optional<WindowReplay> replay;
    if (recording) replay.emplace(*recording);
    engine::World& world = game->world();
    engine::HostBridge& host = game->host();
    // Nothing reports on the window's sounds: the mixer keeps no list of every one it played.
    if (auto* audio = world.GetSubsystem<engine::AudioSystem>()) audio->SetKeepStarts(false);
    if (auto* audio = world.GetSubsystem<engine::AudioSystem>(); audio != nullptr && !options.mute) {
        std::string problem;
        audio->SetOutput(OpenSoundOutput(problem));
        if (!problem.empty()) fmt::print(stderr, "game_play: playing without sound: {}\n", problem);
    }
    world.scenes().AddSceneLoadedHandler([&](const std::string& name) {
        transcript.Flush(now, &host);
        transcript.SceneLoaded(name, now);
    });

    std::unique_ptr<app::ScriptPlayer> script;
    ScriptedAxes scripted;
    if (options.script) {
        scripted = AxesOf(actions, *options.step);
        script = std::make_unique<app::ScriptPlayer>(std::move(actions), *options.step);
    } else if (recording) {
        script = std::make_unique<app::ScriptPlayer>(std::move(actions), recording->step);
    }
    Session session(options, *game, *window, *gl, *texts, script.get(), std::move(scripted), settings);
    if (recorder) session.RecordInto(&*recorder);
    if (replay) session.ReplayFrom(&*replay);
    if (options.bot && !replay) session.LetTheBotPlay();
    const PlatformServices services([&session] { session.OpenSettings(); }, [&session] { session.Quit(); });
    DesktopResult result;
    try {
        if (!game->LoadFirstScene()) return Failed(app::kContentError, fmt::format("the scene {} did not load", options.scene));
        transcript.Flush(now, &host);
        result = session.Run(transcript, now);
    } catch (const app::ScriptError& e) {
        result = Failed(app::kContentError, e.message);
    } catch (const std::exception& e) {
        engine::Log::Errorf("the game stopped: {}", e.what());
        result = Failed(app::kRunFailed, fmt::format("the game failed after {:.3f} s: {}", now, e.what()));
    } catch (const engine::ValueError& e) {
        engine::Log::Errorf("the game stopped: {}", e.message);
        result = Failed(app::kRunFailed, fmt::format("the game failed after {:.3f} s: {}", now, e.message));
    }
    transcript.Flush(now, &host);
    if (recorder) {
        const app::Recording recorded = std::move(*recorder).Finish(session.frames(), options.step.has_value());
        if (std::string error = app::WriteRecording(recorded, *options.record); !error.empty()) {
            result.status = app::kBadArguments;
            result.message = "--record " + error;
        }
    }
    if (!result.message.empty()) transcript.Stopped(result.message);
    if (recording) {
        fmt::print("Played {} frames ({:.1f} s) of the recording; the player's progress is untouched\n", session.frames(), now);
    } else {
        fmt::print("Played {} frames ({:.1f} s); progress kept in {}\n", session.frames(), now, options.store.string());
    }
    return result;
}

}  // namespace desktop
