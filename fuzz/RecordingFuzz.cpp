// fuzz/RecordingFuzz.cpp: recordings (--replay), as hostile as they come: read, and when they
// are good, their actions read as a script's. A bad one must be one clear error, on one line.
#include <cstddef>
#include <cstdint>

#include "app/Recording.h"
#include "engine/io/JsonText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json json = engine::io::ParseJsonText(fuzz::AsText(data, size));
        const app::Recording recording = app::RecordingFromJson(json, "fuzz");
        (void)app::RecordedActions(recording);
        (void)app::ToJson(recording).dump();
    } catch (const engine::io::JsonTextError& error) {
        fuzz::RequireOneLine("a JSON error", error.message);
    } catch (const app::RecordingError& error) {
        fuzz::RequireOneLine("a recording error", error.message);
    } catch (const app::ScriptError& error) {
        fuzz::RequireOneLine("a script error", error.message);
    }
    return 0;
}
