// fuzz/SceneFileFuzz.cpp: scene files as hostile as they come, checked and (when they pass)
// loaded with the game's real templates, clips and sounds, and played for two frames. A bad file
// must be one clear error on one line; a good one must play, and every line it logs is one line.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/EngineModules.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

struct Lab {
    fs::path root = fuzz::Scratch() / "content";
    std::unique_ptr<engine::io::Content> content;
    std::unique_ptr<engine::World> world;
};

// A content folder whose one scene is the input, with the game's own templates and data. It
// lives to the end of the process and is never destroyed: the engine's handle table, a static,
// may already be gone when the fuzzer exits.
Lab& TheLab() {
    static Lab& lab = *[] {
        auto* made = new Lab;
        Lab& l = *made;
        const fs::path real = engine::io::Content::DefaultRoot();
        fs::create_directories(l.root / "scenes");
        for (const char* entry : {"templates", "clips.json", "sounds.json", "physics.json", "navigation.json", "settings.json"}) {
            if (fs::exists(real / entry) && !fs::exists(l.root / entry)) fs::create_symlink(real / entry, l.root / entry);
        }
        fuzz::WriteFile(l.root / "scenes.json", R"({"scenes": [{"name": "Fuzz", "file": "scenes/Fuzz.json"}]})");
        fuzz::WriteFile(l.root / "scenes" / "Fuzz.json", R"({"objects": []})");
        l.content = std::make_unique<engine::io::Content>(l.root);
        if (l.content->Load()) std::abort();
        l.world = std::make_unique<engine::World>(engine::World::Options{1});
        app::AddEngineModules(*l.world, l.root);
        l.content->RegisterScenes(*l.world);
        return made;
    }();
    return lab;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lab& lab = TheLab();
    const fs::path file = lab.root / "scenes" / "Fuzz.json";
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    lab.content->Forget(file);
    if (const auto problem = lab.content->CheckScene("Fuzz")) {
        fuzz::RequireOneLine("a scene file's error", problem->Describe());
    } else if (lab.world->LoadSceneNow("Fuzz")) {
        lab.world->RunFrame(1.0f / 60.0f);
        lab.world->RunFrame(1.0f / 60.0f);
    }
    for (const engine::LogLine& line : engine::Log::Lines()) fuzz::RequireOneLine("a log line", line.text);
    engine::Log::Clear();
    return 0;
}
