/*
 * Checks a picture's size and writes it through libpng's simplified API, handing back errors as
 * text.
 */
#include "app/desktop/PngFile.h"

#include <png.h>

namespace desktop {

std::string WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widened before multiplying so that large sides don't overflow int; a 3 by 2 picture needs
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return "the picture has no pixels";
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The stride of 0 tells libpng that the rows are packed without padding.
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        std::string error = image.message;
        png_image_free(&image);
        return error.empty() ? "the file cannot be written" : error;
    }
    return "";
}

}  // namespace desktop
