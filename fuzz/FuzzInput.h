// fuzz/FuzzInput.h: what the fuzz targets share: a scratch folder of their own, and the input
// bytes as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace fuzz {

/// The input as text (any bytes, NUL included).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own under the temporary folder, made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

/// Writes the bytes to a file (replacing it).
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Splits off the text up to the first '\n' (all of it when there is none).
inline std::string_view NextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

/// Stops the run (a finding) when a message is not one line: empty, or spread over several.
/// (Whether it is clear is for a reader: see the audit of the host message target.)
inline void RequireOneLine(std::string_view what, std::string_view message) {
    if (!message.empty() && message.find('\n') == std::string_view::npos) return;
    std::fprintf(stderr, "%.*s is not one clear line: [%.*s]\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace fuzz
