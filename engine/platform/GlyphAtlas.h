#pragma once
// Glyphs rasterised by FreeType from a real font into one atlas texture, on first use of each
// (face, pixel size, character). The default faces are Debian's DejaVu Sans (regular and bold);
// MX_FONT_DIR points elsewhere. When the atlas fills up it starts again empty: the glyphs of the
// frames after that are rasterised anew.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/GlApi.h"

namespace engine::platform {

class GlTextures;

struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas rectangle
    int width = 0, height = 0;             // bitmap pixels
    int left = 0, top = 0;                 // bearing from the pen position (top: above the baseline)
    float advance = 0;                     // pixels
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    explicit GlyphAtlas(GlTextures& textures);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when no font file could be opened (text is then not drawn; the reason is logged once).
    bool ready() const { return faces_[0] != nullptr; }
    const Glyph& Get(char32_t c, int pixelSize, bool bold);
    // Distance between baselines and the ascent, in pixels at that size.
    float LineHeight(int pixelSize, bool bold);
    float Ascender(int pixelSize, bool bold);
    // Sends the glyphs added since the last call to the GPU; the atlas texture.
    GLuint Texture();

private:
    void SetSize(int face, int pixelSize);
    void Clear();
    GlTextures& textures_;
    void* library_ = nullptr;
    void* faces_[2] = {nullptr, nullptr};
    int currentSize_[2] = {0, 0};
    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;  // RGBA, white with the coverage as alpha
    GLuint texture_ = 0;
    bool dirty_ = true;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    Glyph empty_;
};

}  // namespace engine::platform
