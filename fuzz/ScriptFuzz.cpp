// fuzz/ScriptFuzz.cpp: the runner's script files, as hostile as they come: read as JSON and as
// a script's actions. A bad one must be one clear error, on one line.
#include <cstddef>
#include <cstdint>

#include "app/Script.h"
#include "engine/io/JsonText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json script = engine::io::ParseJsonText(fuzz::AsText(data, size));
        (void)app::ParseScript(script);
    } catch (const engine::io::JsonTextError& error) {
        fuzz::RequireOneLine("a JSON error", error.message);
    } catch (const app::ScriptError& error) {
        fuzz::RequireOneLine("a script error", error.message);
    }
    return 0;
}
