// game/frontend/Music.cpp
#include "game/frontend/Music.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/host/Platform.h"
#include "engine/io/Settings.h"

namespace frontend {

namespace {
/// The scene in which the menu music stops.
constexpr std::string_view kLoadingScene = "Loading";
/// The build setting holding the app's store page address.
constexpr std::string_view kStoreUrlSetting = "storeUrl";

const bool staticsRegistered =
    (engine::Statics::OnReset([] { Music::music = engine::Ref<engine::GameObject>(); }), true);
}  // namespace

engine::Ref<engine::GameObject> Music::music;

void Music::Describe(engine::TypeBuilder<Music>& t) { t.Name("Music").Op("Rate", &Music::Rate); }

void Music::Awake() {
    engine::GameObject* kept = music.get();
    if (kept == nullptr) {
        world().DontDestroyOnLoad(gameObject());
        music = &gameObject();
    } else if (kept != &gameObject()) {
        // The first music keeps playing without restarting; this copy goes before its audio
        // source comes alive, so the tune never sounds twice.
        gameObject().SetActive(false);
        world().Destroy(gameObject());
    }
}

void Music::Update() {
    if (world().scenes().activeSceneName() == kLoadingScene) world().Destroy(gameObject());
}

void Music::Rate() {
    const std::string url = engine::io::Settings::Get(kStoreUrlSetting);
    if (url.empty()) {
        engine::Log::Warningf("Music.Rate: the build has no \"{}\" setting", kStoreUrlSetting);
        return;
    }
    engine::Platform::OpenUrl(url);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Music>();
namespace { const engine::Registration<frontend::Music> registration; }
