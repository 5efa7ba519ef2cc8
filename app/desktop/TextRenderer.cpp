/*
 * Turns strings into pixel sizes and OpenGL textures. Measure and Picture look in their frame
 * caches first and on a miss take a font from FontAt, which opens the file once per size and keeps
 * it. EndFrame ages both caches, so it belongs at the end of each frame. SDL_ttf must be running
 * before construction, and Picture needs a current GL context.
 */
#include "app/desktop/TextRenderer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace desktop {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;
// Pictures are kept for a couple of seconds without being drawn: a counter that changes every
// frame makes new ones, but a menu that comes back soon finds its texts.
constexpr std::uint64_t kKeepFrames = 120;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("the font library did not start: {}", TTF_GetError()));
}

// TTF_Quit ends the library under fonts still open, so a TextRenderer has to be destroyed before
// this object.
TtfLibrary::~TtfLibrary() { TTF_Quit(); }

TextRenderer::TextRenderer(std::filesystem::path fontFile)
    : file_(std::move(fontFile)), pictures_(kKeepFrames), sizes_(kKeepFrames) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) {
        throw std::runtime_error(fmt::format(
            "the font {} is missing; install the Debian package fonts-wqy-microhei", file_.string()));
    }
    // Opening one size here makes an unreadable file fail at once; later a null font just gives a
    // zero size or no picture.
    if (FontAt(16) == nullptr) {
        throw std::runtime_error(fmt::format("the font {} cannot be read: {}", file_.string(), TTF_GetError()));
    }
}

TextRenderer::~TextRenderer() = default;

// Sizes beyond the limits share a font: 2 opens size 4 and 300 opens size 256. A failed open is
// not stored, so the next request tries again.
TTF_Font* TextRenderer::FontAt(int pixelSize) {
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = fonts_.find(size);
    if (it == fonts_.end()) {
        TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), size, 0);
        if (font == nullptr) return nullptr;
        it = fonts_.emplace(size, std::unique_ptr<TTF_Font, FontDeleter>(font)).first;
    }
    return it->second.get();
}

// The width is that of the widest line and the height is line count times line skip. An empty text
// counts as one line, and "a\n" as two.
engine::Vec2 TextRenderer::Measure(const std::string& text, int pixelSize) {
    const auto key = std::make_pair(text, pixelSize);
    if (const engine::Vec2* known = sizes_.Find(key)) return *known;
    TTF_Font* font = FontAt(pixelSize);
    engine::Vec2 size{0.0f};
    if (font != nullptr) {
        int lines = 0;
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = text.find('\n', begin);
            const std::string line = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            int w = 0, h = 0;
            if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) size.x = std::max(size.x, static_cast<float>(w));
            ++lines;
            if (end == std::string::npos) break;
            begin = end + 1;
        }
        size.y = static_cast<float>(lines * TTF_FontLineSkip(font));
    }
    return sizes_.Insert(key, size);
}

const TextPicture* TextRenderer::Picture(const std::string& text, int pixelSize, bool centred) {
    if (text.empty()) return nullptr;
    const auto key = std::make_tuple(text, pixelSize, centred);
    // Width 0 marks a text that failed to render earlier.
    if (const TextPicture* known = pictures_.Find(key)) return known->width > 0 ? known : nullptr;
    TextPicture picture;
    if (TTF_Font* font = FontAt(pixelSize)) {
        // Alignment is state of the font, which both alignments of a size share, so it is set
        // before each render.
        TTF_SetFontWrappedAlign(font, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        // Wrap length 0: lines break only at "\n".
        const Surface rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
        const Surface rgba(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        if (rgba) {
            picture.texture = MakeTexture();
            picture.width = rgba->w;
            picture.height = rgba->h;
            glBindTexture(GL_TEXTURE_2D, picture.texture.get());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // Row length is in pixels of four bytes, and the surface may pad its rows. It goes
            // back to 0 because later uploads would inherit it.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            // The default minifying filter expects mipmaps; with level 0 alone the texture would
            // be incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }
    // A text that cannot be rendered is remembered too, so it is not tried again every frame.
    const TextPicture& stored = pictures_.Insert(key, std::move(picture));
    return stored.width > 0 ? &stored : nullptr;
}

void TextRenderer::EndFrame() {
    pictures_.EndFrame();
    sizes_.EndFrame();
}

}  // namespace desktop
