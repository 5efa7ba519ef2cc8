/*
 * Keeps named text settings in one process-wide map, which LoadFile and Set fill and Get reads.
 */
#include "engine/io/Settings.h"

#include <map>

#include "engine/io/SceneDocument.h"

namespace engine::io {
namespace {
// The map is made on the first call, so it exists whenever it is first needed. std::less<> lets
// Get search by string_view without building a string.
std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}
}  // namespace

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    auto it = Values().find(name);
    return it == Values().end() ? std::string(fallback) : it->second;
}

void Settings::Set(std::string_view name, std::string_view value) { Values()[std::string(name)] = value; }

std::string Settings::LoadFile(const std::filesystem::path& file) {
    // ReadJsonFile throws for a missing file, so that case is answered before it is called.
    if (!std::filesystem::exists(file)) return "";
    try {
        const Json j = ReadJsonFile(file);
        if (!j.is_object()) return file.string() + ": settings are {\"name\": \"text\", ...}";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.value().is_string()) return file.string() + ": setting \"" + it.key() + "\" must be a text";
            Set(it.key(), it.value().get<std::string>());
        }
    } catch (const ContentException& e) {
        return e.error.Describe();
    }
    return "";
}

}  // namespace engine::io
