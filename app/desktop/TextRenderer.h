// app/desktop/TextRenderer.h: the game's texts (Chinese included) as pictures on the graphics
// card, drawn with the WenQuanYi Micro Hei font through SDL_ttf. A text is rendered once per
// text, size and alignment and kept while it is drawn (FrameCache), so an unchanged text costs
// nothing per frame; sizes are measured the same way.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

#include "app/desktop/FrameCache.h"
#include "app/desktop/Gl.h"
#include "engine/math/Types.h"

namespace desktop {

/// Where the font is on a Debian system (package fonts-wqy-microhei).
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// A rendered text: a texture with white glyphs on clear (tinted when drawn), and its size.
struct TextPicture {
    GlTexture texture;
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels
};

/// Renders and measures texts in one font.
class TextRenderer {
public:
    /// Uses the font file; throws std::runtime_error naming the file (and the package that has
    /// it) when it is missing or unreadable. Needs SDL_ttf initialised (TtfLibrary).
    explicit TextRenderer(std::filesystem::path fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Width and height in pixels of a text at a font size in pixels (lines split at "\n").
    engine::Vec2 Measure(const std::string& text, int pixelSize);
    /// The picture of a text at a font size, its lines centred or flush left; null when the text
    /// is empty or cannot be rendered. Valid until the next EndFrame.
    const TextPicture* Picture(const std::string& text, int pixelSize, bool centred);
    /// Ends a frame: drops pictures that have not been drawn for a while.
    void EndFrame();

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    TTF_Font* FontAt(int pixelSize);

    std::filesystem::path file_;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;  // by pixel size
    FrameCache<std::tuple<std::string, int, bool>, TextPicture> pictures_;
    FrameCache<std::pair<std::string, int>, engine::Vec2> sizes_;
};

/// SDL_ttf's library, initialised while this lives.
class TtfLibrary {
public:
    /// Initialises SDL_ttf; throws std::runtime_error when it cannot.
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace desktop
