// fuzz/ScriptFuzz.cpp: the runner's script files, as hostile as they come: read as JSON and as
// a script's actions. A bad one must be one clear error.
#include <cstddef>
#include <cstdint>

#include "app/Script.h"
#include "engine/io/JsonText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json script = engine::io::ParseJsonText(fuzz::AsText(data, size));
        (void)app::ParseScript(script);
    } catch (const engine::io::JsonTextError&) {
    } catch (const app::ScriptError&) {
    }
    return 0;
}
