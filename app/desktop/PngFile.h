// app/desktop/PngFile.h: writes a picture of the window (a screenshot) as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Writes RGBA rows (top row first, width × height × 4 bytes) as a PNG file; the error when it
/// cannot, "" when it did.
std::string WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace desktop
