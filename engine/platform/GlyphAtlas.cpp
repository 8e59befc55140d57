/*
 * Rasterises characters with FreeType into a CPU copy of the atlas and packs them left to right in
 * rows. Get returns the cached glyph or renders it at the pen position and marks the atlas dirty;
 * Texture later sends the dirty pixels to the GPU in one upload. Texture must therefore run after
 * the Get calls whose glyphs are about to be drawn. Without a regular face, Get returns an empty
 * glyph and the metrics fall back to the pixel size.
 */
#include "engine/platform/GlyphAtlas.h"

#include <cstdlib>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Debug.h"
#include "engine/platform/GlTextures.h"

namespace engine::platform {

namespace {

constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFaceFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

FT_Face Face(void* f) {
    return static_cast<FT_Face>(f);
}

}  // namespace

GlyphAtlas::GlyphAtlas(GlTextures& textures) : textures_(textures) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Debug::LogError("Text: FreeType does not start; no text is drawn");
        return;
    }
    library_ = lib;
    const char* env = std::getenv("MX_FONT_DIR");
    // An empty MX_FONT_DIR counts as unset.
    const std::filesystem::path dir = env && *env ? env : kDefaultFontDir;
    for (int i = 0; i < 2; ++i) {
        FT_Face face = nullptr;
        const std::string file = (dir / kFaceFiles[i]).string();
        if (FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
            faces_[i] = face;
        } else if (i == 0) {
            Debug::LogError("Text: no font at " + file + " (Debian's fonts-dejavu-core); no text is drawn");
            return;
        }
    }
    // Bold falls back to the regular face when its file is missing.
    if (!faces_[1]) faces_[1] = nullptr;
    pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    // Colour is white everywhere and only alpha varies, so the vertex colour tints the text and
    // linear filtering does not darken glyph edges.
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = false;
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go before the library, because FT_Done_FreeType also destroys any faces still open and
    // their handles would then dangle.
    for (void* f : faces_) {
        if (f) FT_Done_Face(Face(f));
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::SetSize(int face, int pixelSize) {
    // Regular and bold each remember their own size, which spares FreeType a rescale for repeated
    // requests.
    if (currentSize_[face] == pixelSize) return;
    FT_Set_Pixel_Sizes(Face(faces_[face]), 0, static_cast<FT_UInt>(pixelSize));
    currentSize_[face] = pixelSize;
}

float GlyphAtlas::LineHeight(int pixelSize, bool bold) {
    if (!ready()) return static_cast<float>(pixelSize);
    const int f = bold && faces_[1] ? 1 : 0;
    SetSize(f, pixelSize);
    // FreeType gives scaled metrics in 1/64 pixel: 1216 means 19 pixels.
    return static_cast<float>(Face(faces_[f])->size->metrics.height) / 64.0f;
}

float GlyphAtlas::Ascender(int pixelSize, bool bold) {
    if (!ready()) return static_cast<float>(pixelSize);
    const int f = bold && faces_[1] ? 1 : 0;
    SetSize(f, pixelSize);
    return static_cast<float>(Face(faces_[f])->size->metrics.ascender) / 64.0f;
}

// Ends the life of every Glyph reference handed out so far and of the atlas rectangles in them.
// Get can trigger this itself, so a reference should not be kept across another Get.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    // Starts at byte 3 to reset only alpha; the white colour stays.
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    dirty_ = true;
}

const Glyph& GlyphAtlas::Get(char32_t c, int pixelSize, bool bold) {
    if (!ready()) return empty_;
    const int f = bold && faces_[1] ? 1 : 0;
    const auto key = std::make_tuple(f, pixelSize, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    SetSize(f, pixelSize);
    FT_Face face = Face(faces_[f]);
    // A failed load is not cached, so the same character is tried again on the next request.
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return empty_;
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Larger bitmaps could never fit between the one-pixel margins. This also bounds the recursion
    // below: after Clear the pen is at 1, and the largest accepted glyph gives 1 + 1022 + 1 =
    // 1024, which fits.
    if (w + 2 > kSize || h + 2 > kSize) return empty_;
    // With the pen at 1000, a glyph 30 wide would need 1031 columns, so it opens a new row above
    // the tallest glyph of the current one.
    if (penX_ + w + 1 > kSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kSize) {
        Clear();
        return Get(c, pixelSize, bold);
    }
    // Atlas rows run bottom first like every texture of ours; the bitmap's first row is its top.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // FreeType rows are pitch bytes apart, which need not equal the width.
            const std::uint8_t a = bm.buffer[y * bm.pitch + x];
            // For h = 3 and penY_ = 1, the bitmap's top line lands in row 3 and its bottom line in
            // row 1, so v0 is the glyph's lower edge.
            const size_t row = static_cast<size_t>(penY_ + (h - 1 - y));
            pixels_[(row * kSize + penX_ + x) * 4 + 3] = a;
        }
    }
    Glyph g;
    g.width = w;
    g.height = h;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    g.u0 = static_cast<float>(penX_) / kSize;
    g.u1 = static_cast<float>(penX_ + w) / kSize;
    g.v0 = static_cast<float>(penY_) / kSize;
    g.v1 = static_cast<float>(penY_ + h) / kSize;
    penX_ += w + 1;
    if (h > rowHeight_) rowHeight_ = h;
    // A space has an advance but no pixels, so it causes no upload.
    if (w > 0 && h > 0) dirty_ = true;
    return glyphs_.emplace(key, g).first->second;
}

GLuint GlyphAtlas::Texture() {
    if (dirty_ && texture_) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        textures_.CountUpload();
        dirty_ = false;
    }
    return texture_;
}

}  // namespace engine::platform
