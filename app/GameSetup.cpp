/*
 * Builds a playable session in a strict order: process-wide state is reset, the content is read
 * and checked, the store is opened and seeded with the given keys, and last the world gets its
 * modules and scenes. Create does all of this and reports the first problem through SetupError.
 * The world uses the content and the store, and game code reaches the store through Prefs, so the
 * destructor takes these apart in the opposite direction.
 */
#include "app/GameSetup.h"

#include <fmt/format.h>

#include "app/EngineModules.h"
#include "app/StandInWiring.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/progress/UIStatic.h"

namespace app {
namespace {

std::string SceneList(const engine::io::Content& content) {
    std::string list;
    for (const engine::io::SceneEntry& entry : content.scenes()) {
        list += (list.empty() ? "" : ", ") + entry.name;
    }
    return list;
}

bool HasScene(const engine::io::Content& content, const std::string& name) {
    for (const engine::io::SceneEntry& entry : content.scenes()) {
        if (entry.name == name) return true;
    }
    return false;
}

}  // namespace

// Carries over only what shapes the session; the run's length, frame step, script and recording
// stay behind in RunOptions.
SetupOptions SetupFor(const RunOptions& options) {
    SetupOptions setup;
    setup.scene = options.scene;
    setup.contentRoot = options.contentRoot.value_or(engine::io::Content::DefaultRoot());
    setup.seed = options.seed;
    setup.store = options.store;
    setup.setInts = options.setInts;
    setup.setTexts = options.setTexts;
    setup.map = options.map;
    setup.level = options.level;
    setup.videos = options.videos;
    return setup;
}

// On failure error is filled and null is returned, and the half-built session is destroyed on the
// way out. Each failing return comes before Prefs::Use, so game code is not left pointing at the
// store of a session that failed.
std::unique_ptr<GameSession> GameSession::Create(const SetupOptions& options, SetupError& error) {
    // A fresh start, as in a new process: sessions in one process match sessions in new ones.
    engine::Log::Clear();
    // Has to come before intoMap and intoLevel are set further down, or the reset could wipe them.
    engine::Statics::ResetAll();
    engine::Prefs::ResetFallback();
    // The screen starts at the canvas's size; a window sets its own size every frame.
    engine::Screen::SetSize(static_cast<int>(engine::kCanvasWidth), static_cast<int>(engine::kCanvasHeight));

    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<GameSession> session(new GameSession());
    session->scene_ = options.scene;
    session->content_ = std::make_unique<engine::io::Content>(options.contentRoot);
    engine::io::Content& content = *session->content_;
    if (auto problem = content.Load()) {
        error = {kContentError, problem->Describe()};
        return nullptr;
    }
    // The lookup needs the table that Load has just read. An unknown name is the caller's mistake
    // and is answered with the known names; a listed scene that fails CheckScene is a content
    // error instead.
    if (!HasScene(content, options.scene)) {
        error = {kBadArguments, fmt::format("no scene \"{}\" in the scene table (scenes: {})", options.scene,
                                            SceneList(content))};
        return nullptr;
    }
    if (auto problem = content.CheckScene(options.scene)) {
        error = {kContentError, problem->Describe()};
        return nullptr;
    }

    if (options.store) {
        // Opened only after the content checks, so a wrong scene name does not touch the store
        // file.
        engine::StoreOpenResult opened = engine::OpenSqliteStore(*options.store);
        if (!opened.store) {
            error = {kBadArguments, fmt::format("--store {}: {}", options.store->string(), opened.error)};
            return nullptr;
        }
        if (!opened.notice.empty()) engine::Log::Warning(opened.notice);
        session->store_ = std::move(opened.store);
    } else {
        session->store_ = std::make_unique<engine::MemoryStore>();
    }
    engine::Store& store = *session->store_;
    engine::Prefs::Use(&store);
    // Pairs are written in the order given, whole numbers before texts, so for a repeated key the
    // last pair is also the last one written.
    for (const auto& [key, value] : options.setInts) store.SetInt(key, value);
    for (const auto& [key, value] : options.setTexts) store.SetString(key, value);
    if (options.map) progress::UIStatic::intoMap = *options.map;
    if (options.level) progress::UIStatic::intoLevel = *options.level;

    // The world's modules in the frame's order: host messages, then input, then the others.
    session->world_ = std::make_unique<engine::World>(engine::World::Options{options.seed});
    engine::World& world = *session->world_;
    session->host_ = &world.AddSubsystem<engine::HostBridge>();
    session->standIn_ = &session->host_->UseBackend<engine::StandInHost>();
    WireStandInHost(*session->standIn_, world);
    session->standIn_->SetPolicy(options.videos);
    session->input_ = &world.AddSubsystem<engine::Input>();
    // Must list the modules in the order they were added to the world, since moduleNames reports
    // this list as the frame's order.
    session->modules_ = {session->host_, session->input_};
    for (const engine::Subsystem* module : AddEngineModules(world, content.root())) session->modules_.push_back(module);
    content.RegisterScenes(world);
    return session;
}

GameSession::~GameSession() {
    // The world goes first (its objects may still write keys as they are destroyed), then game
    // code falls back to the in-memory store.
    world_.reset();
    // store_ is empty when Create failed before choosing a store, and Prefs was then not pointed
    // at this session. Otherwise the pointer is dropped while the store still exists, as members
    // are destroyed after this body.
    if (store_) engine::Prefs::Use(nullptr);
}

bool GameSession::LoadFirstScene() { return world_->LoadSceneNow(scene_); }

std::vector<std::string_view> GameSession::moduleNames() const {
    std::vector<std::string_view> names;
    for (const engine::Subsystem* module : modules_) names.push_back(module->name());
    return names;
}

}  // namespace app
