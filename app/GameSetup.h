// app/GameSetup.h: the world of one game session, built one way for the headless runner and the
// window alike: a fresh start (the log, the statics of the game's classes, the fallback store),
// the content folder read and the first scene checked, the progress store (a file, or a fresh one
// in memory) with the keys written before the first frame, then the world with the host bridge
// (answered by the stand-in host), input, and the engine modules with the content folder's
// settings, and the content's scenes. The window only adds its own output on top (drawing and
// the sound device); everything else a session has comes from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/RunOptions.h"
#include "app/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/host/StandInHost.h"
#include "engine/io/Content.h"
#include "engine/store/Store.h"

namespace engine {
class HostBridge;
class Input;
class Subsystem;
}  // namespace engine

namespace app {

/// What a session is built with.
struct SetupOptions {
    std::string scene;                           ///< the first scene, a name of the scene table
    std::filesystem::path contentRoot;           ///< the content folder
    std::uint64_t seed = 1;                      ///< seeds every random draw
    std::optional<std::filesystem::path> store;  ///< the store file; a fresh store in memory when absent
    std::vector<std::pair<std::string, int>> setInts;           ///< written before the first frame
    std::vector<std::pair<std::string, std::string>> setTexts;  ///< written before the first frame
    std::optional<int> map;                      ///< UIStatic.intoMap before the first frame
    std::optional<int> level;                    ///< UIStatic.intoLevel before the first frame
    engine::VideoPolicy videos = engine::VideoPolicy::Succeed();  ///< the stand-in host's answers
};

/// The set-up of a headless run's options (the content folder given, or the default one).
SetupOptions SetupFor(const RunOptions& options);

/// Why a session could not be built: an exit status (ExitStatus) and one line.
struct SetupError {
    int status = kBadArguments;
    std::string message;
};

/// One session's world and what stands around it. Game code uses the session's store while it
/// lives.
class GameSession {
public:
    /// Builds the session, or says why it cannot (a bad content folder or first scene: the
    /// content error status; a scene that is not in the table or a store that cannot be opened:
    /// bad arguments). Nothing is loaded yet: LoadFirstScene does that.
    static std::unique_ptr<GameSession> Create(const SetupOptions& options, SetupError& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads the first scene now; false when it does not load (the log says why).
    bool LoadFirstScene();

    /// The world the session plays in.
    engine::World& world() { return *world_; }
    /// The host bridge (calls to the host, its messages back).
    engine::HostBridge& host() { return *host_; }
    /// The stand-in host that answers the bridge's calls.
    engine::StandInHost& standIn() { return *standIn_; }
    /// The input module the front end or the script feeds.
    engine::Input& input() { return *input_; }
    /// The progress store game code uses while the session lives.
    engine::Store& store() { return *store_; }
    /// The content folder the scenes and the modules' settings come from.
    const engine::io::Content& content() const { return *content_; }
    /// What a script acts on.
    ScriptTargets targets() { return ScriptTargets{*world_, *input_, *host_, *store_}; }
    /// The names of the engine modules, in the order they run in a frame.
    std::vector<std::string_view> moduleNames() const;

private:
    GameSession() = default;

    std::string scene_;
    std::unique_ptr<engine::io::Content> content_;  // outlives the world, which loads from it
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::World> world_;
    engine::HostBridge* host_ = nullptr;
    engine::StandInHost* standIn_ = nullptr;
    engine::Input* input_ = nullptr;
    std::vector<const engine::Subsystem*> modules_;
};

}  // namespace app
