// fuzz/HostMessageFuzz.cpp: messages from the host app, as hostile as they come: the input is
// lines of "object\nmethod\nargument" (any bytes), posted to the game in the House and delivered
// in the next frame. The game must answer every one without a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameSetup.h"
#include "game/host/AndroidTool.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/io/Content.h"
#include "fuzz/FuzzInput.h"

namespace {

// The session is replaced but never destroyed at exit: the engine's handle table, a static, may
// already be gone when the fuzzer exits.
app::GameSession* session = nullptr;
long inputs = 0;

// A fresh House every thousand inputs, so that one message's state change (a won level, a scene
// load) does not decide what all later ones meet.
void OpenHouse() {
    delete session;
    session = nullptr;
    engine::Log::Clear();
    app::SetupOptions setup;
    setup.scene = "House";
    setup.contentRoot = engine::io::Content::DefaultRoot();
    app::SetupError error;
    session = app::GameSession::Create(setup, error).release();
    if (session == nullptr || !session->LoadFirstScene()) std::abort();
    // The host's receiver, as the first video offer of a level makes it: without it every
    // message to "AndroidObj" would be dropped before its argument is read.
    host::AndroidTool::single();
}

}  // namespace

// Each input is up to kPerInput messages, three lines each (object, method, argument), all
// delivered in the next frame, as a burst of host messages arrives.
constexpr int kPerInput = 16;

namespace {

long messages = 0;
// With FUZZ_AUDIT set, each message gets a frame of its own and its log lines are printed, to
// check by eye that a rejected message says why in one line.
const bool audit = std::getenv("FUZZ_AUDIT") != nullptr;

// Every line the frame added is one clear line; the audit prints them.
void CheckNewLines(std::size_t from, const std::string& message) {
    const auto& lines = engine::Log::Lines();
    if (audit) std::fprintf(stderr, "AUDIT %zu lines for [%s]\n", lines.size() - from, message.c_str());
    for (std::size_t i = from; i < lines.size(); ++i) {
        fuzz::RequireOneLine("a log line", lines[i].text);
        if (audit) {
            std::fprintf(stderr, "AUDIT   %s: %s\n", std::string(engine::Log::LevelName(lines[i].level)).c_str(),
                         lines[i].text.c_str());
        }
    }
}

// The number of messages tried, printed at the end beside libFuzzer's own figures.
void PrintCount() { std::fprintf(stderr, "stat::host_messages: %ld\n", messages); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (session == nullptr) std::atexit(PrintCount);
    if (session == nullptr || ++inputs % 1000 == 0) OpenHouse();
    std::string_view rest = fuzz::AsText(data, size);
    std::size_t from = engine::Log::Lines().size();
    for (int i = 0; i < kPerInput && (i == 0 || !rest.empty()); ++i) {
        std::string object(fuzz::NextLine(rest));
        std::string method(fuzz::NextLine(rest));
        std::string argument(fuzz::NextLine(rest));
        // Mostly to the objects that do take host messages, so that the arguments get tried.
        if (object.empty()) object = "AndroidObj";
        const std::string shown = audit ? object + " / " + method + " / " + argument : std::string();
        session->host().Post(std::move(object), std::move(method), std::move(argument));
        ++messages;
        if (audit) {
            session->world().RunFrame(1.0f / 60.0f);
            CheckNewLines(from, shown);
            from = engine::Log::Lines().size();
        }
    }
    session->world().RunFrame(1.0f / 60.0f);
    CheckNewLines(from, "the burst's last frame");
    if (engine::Log::Lines().size() > 10000) engine::Log::Clear();
    return 0;
}
