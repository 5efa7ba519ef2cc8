// fuzz/HostMessageFuzz.cpp: messages from the host app, as hostile as they come: the input is
// lines of "object\nmethod\nargument" (any bytes), posted to the game in the House and delivered
// in the next frame. The game must answer every one without a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GameSetup.h"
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
}

}  // namespace

// Each input is up to kPerInput messages, three lines each (object, method, argument), all
// delivered in the next frame, as a burst of host messages arrives.
constexpr int kPerInput = 16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (session == nullptr || ++inputs % 1000 == 0) OpenHouse();
    std::string_view rest = fuzz::AsText(data, size);
    for (int i = 0; i < kPerInput && (i == 0 || !rest.empty()); ++i) {
        std::string object(fuzz::NextLine(rest));
        std::string method(fuzz::NextLine(rest));
        std::string argument(fuzz::NextLine(rest));
        // Mostly to the objects that do take host messages, so that the arguments get tried.
        if (object.empty()) object = "AndroidObj";
        session->host().Post(std::move(object), std::move(method), std::move(argument));
    }
    session->world().RunFrame(1.0f / 60.0f);
    if (engine::Log::Lines().size() > 10000) engine::Log::Clear();
    return 0;
}
