// fuzz/SettingsFuzz.cpp: the player's settings file, as hostile as it comes: loaded as the
// window loads it (a broken file is moved aside and the defaults are used, each problem one
// line for the player), then written back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/desktop/SettingsFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::Scratch() / "settings.json";
    std::filesystem::remove(file.string() + ".broken");
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    const desktop::LoadedSettings loaded = desktop::LoadSettings(file);
    for (const std::string& problem : loaded.problems) fuzz::RequireOneLine("a settings problem", problem);
    if (!desktop::SaveSettings(file, loaded.settings).empty()) std::abort();
    return 0;
}
