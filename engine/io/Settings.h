// engine/io/Settings.h: the build's settings (content/settings.json): texts such as the store
// address, so that no address or key is written into the code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

/// The settings of the build, read once by Content::Load.
class Settings {
public:
    /// The text setting of this name, or the fallback when it is not set.
    static std::string Get(std::string_view name, std::string_view fallback = "");
    /// Sets a value (tests, and Content::Load).
    static void Set(std::string_view name, std::string_view value);
    /// Reads a settings file {"name": "text", ...}; the error text, or "" when it is fine (a
    /// missing file is fine: every setting is then unset).
    static std::string LoadFile(const std::filesystem::path& file);
};

}  // namespace engine::io
