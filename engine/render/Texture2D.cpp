/*
 * Stores an 8-bit RGBA image and reads it through view_, which points either at the texture's own
 * vector or at memory kept alive by shared_. Partial edits go through Writable(), which first
 * turns borrowed pixels into owned ones, while whole replacements drop the borrowed ones outright.
 * Changes raise version_. ViewOwn() has to follow whatever resizes or refills pixels_, or the view
 * could point at freed memory.
 */
#include "engine/render/Texture2D.h"

#include "engine/codec/Png.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxSide = 16384;

// Maps any coordinate to 0..size-1. For size 4, -1 becomes 3 with Repeat and 0 with the other
// modes, while 4 becomes 0 with Repeat and 3 with the others.
int WrapCoord(int v, int size, TextureWrapMode mode) {
    if (size <= 0) return 0;
    switch (mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(v, 0, size - 1);
        case TextureWrapMode::Mirror: {
            const int period = size * 2;
            // C++ remainders keep the sign of v, hence the added period: with size 4, -1 gives 7,
            // which reflects to 8 - 1 - 7 = 0.
            int m = ((v % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce: {
            // Reflects once about the left edge, so -1 reads 0 and -2 reads 1; beyond one image
            // width the clamp holds the last pixel.
            const int a = v < 0 ? -v - 1 : v;
            return std::clamp(a, 0, size - 1);
        }
        case TextureWrapMode::Repeat:
        default:
            return ((v % size) + size) % size;
    }
}

Color32 ToC32(const Color& c) {
    auto ch = [](float f) {
        // Clamping would let NaN through to the rounding, which has no defined result for it.
        // Finite values round to nearest: 0.5 gives 127.5, stored as 128.
        if (!std::isfinite(f)) f = 0.0f;
        return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    return Color32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    // A constructor cannot return null, so a bad size is logged and yields a usable 1x1 texture,
    // unlike FromPixels, which refuses.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Debug::LogError("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height) +
                        ", using 1x1");
        width = height = 1;
    }
    width_ = width;
    height_ = height;
    // New textures start as opaque white-ish grey like the engine's default.
    pixels_.assign(static_cast<size_t>(width) * height, Color32(205, 205, 205, 255));
    ViewOwn();
}

// Does not check the size against the pixel count; the factories below do that with FitsTexture
// before calling.
Texture2D::Texture2D(Adopt, int width, int height, std::vector<Color32> pixels)
    : format_(TextureFormat::RGBA32), mipChain_(false), pixels_(std::move(pixels)) {
    width_ = width;
    height_ = height;
    ViewOwn();
}

// The view cannot simply be copied when the pixels are owned, as it would point into the other
// texture's vector. view_ is declared after pixels_ and shared_, so both are ready when it is
// initialised.
Texture2D::Texture2D(const Texture2D& other)
    : Texture(other),
      format_(other.format_),
      mipChain_(other.mipChain_),
      pixels_(other.pixels_),
      shared_(other.shared_),
      view_(shared_ ? other.view_ : std::span<const Color32>(pixels_)),
      applyCount_(other.applyCount_),
      version_(other.version_) {}

namespace {
bool FitsTexture(const char* what, int width, int height, std::size_t pixels) {
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
        pixels == static_cast<size_t>(width) * static_cast<size_t>(height))
        return true;
    Debug::LogError(std::string("Texture2D.") + what + ": " + std::to_string(pixels) + " pixels do not make a " +
                    std::to_string(width) + "x" + std::to_string(height) + " texture");
    return false;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return std::make_shared<Texture2D>(width, height, format, mipChain);
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<Color32> pixels) {
    if (!FitsTexture("FromPixels", width, height, pixels.size())) return nullptr;
    return std::make_shared<Texture2D>(Adopt{}, width, height, std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::FromSharedPixels(int width, int height, std::span<const Color32> pixels,
                                                       std::shared_ptr<const void> owner) {
    if (!FitsTexture("FromSharedPixels", width, height, pixels.size())) return nullptr;
    // Without an owner nothing keeps them: the texture takes a copy.
    if (!owner) return FromPixels(width, height, std::vector<Color32>(pixels.begin(), pixels.end()));
    auto t = std::make_shared<Texture2D>(Adopt{}, width, height, std::vector<Color32>());
    // The owner is stored along with the view, so the memory lives at least as long as this
    // texture reads from it.
    t->shared_ = std::move(owner);
    t->view_ = pixels;
    return t;
}

std::vector<Color32>& Texture2D::Writable() {
    if (shared_) {
        // Copy before letting go: resetting shared_ first could free the memory that view_ still
        // reads.
        pixels_.assign(view_.begin(), view_.end());
        shared_.reset();
        ViewOwn();
    }
    return pixels_;
}

// Builds a new texture on each call, so a caller may change the result without affecting others.
std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    auto t = Create(4, 4);
    t->set_name("white");
    std::vector<Color32> white(16, Color32(255, 255, 255, 255));
    t->SetPixels32(white);
    return t;
}

int Texture2D::Index(int x, int y) const {
    return WrapCoord(y, height_, wrapMode_) * width_ + WrapCoord(x, width_, wrapMode_);
}

Color Texture2D::GetPixel(int x, int y) const {
    return view_[Index(x, y)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Writes outside the image are dropped, not wrapped as GetPixel does, and leave version_
    // alone.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ++version_;
    Writable()[static_cast<size_t>(y) * width_ + x] = ToC32(c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even blend of columns 1 and 2.
    const float fx = u * width_ - 0.5f;
    const float fy = v * height_ - 0.5f;
    // Floor, not a plain cast, which would round towards zero: u = 0 gives fx = -0.5, so x0 = -1
    // and tx = 0.5, and column -1 is then resolved by the wrap mode.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(view_.size());
    for (const auto& p : view_) out.push_back(p.ToColor());
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(int x, int y, int bw, int bh, std::span<const Color> colors) {
    // The whole block must fit and match the colour count, otherwise nothing is written; there is
    // no clipping as in ReadPixels.
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > width_ || y + bh > height_ ||
        colors.size() != static_cast<size_t>(bw) * static_cast<size_t>(bh)) {
        Debug::LogError("Texture2D.SetPixels: block does not fit texture '" + name() + "'");
        return;
    }
    ++version_;
    std::vector<Color32>& pixels = Writable();
    for (int row = 0; row < bh; ++row) {
        for (int col = 0; col < bw; ++col) {
            pixels[static_cast<size_t>(y + row) * width_ + (x + col)] =
                ToC32(colors[static_cast<size_t>(row) * bw + col]);
        }
    }
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != view_.size()) {
        Debug::LogError("Texture2D.SetPixels32: wrong pixel count for texture '" + name() + "'");
        return;
    }
    ++version_;
    // Replaced whole: shared pixels are let go, not copied first.
    shared_.reset();
    pixels_.assign(colors.begin(), colors.end());
    ViewOwn();
}

// Both flags are ignored here; pixel edits take effect at once without this call.
void Texture2D::Apply(bool, bool) {
    ++applyCount_;
    ++version_;
}

bool Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    ++version_;
    width_ = width;
    height_ = height;
    shared_.reset();
    // The old image is not kept or scaled: the new one starts as opaque black.
    pixels_.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 255));
    ViewOwn();
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    RenderTexture* rt = RenderTexture::active();
    if (!rt) {
        Debug::LogError("Texture2D.ReadPixels: no active render texture");
        return;
    }
    ++version_;
    std::vector<Color32>& pixels = Writable();
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const int tx = destX + col, ty = destY + row;
            const int rx = sx + col, ry = sy + row;
            // Clips against both images pixel by pixel. With destX = -2 and a width of 5, source
            // columns 2 to 4 land in columns 0 to 2, and pixels without a source keep their old
            // colour.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            if (rx < 0 || ry < 0 || rx >= rt->width() || ry >= rt->height()) continue;
            pixels[static_cast<size_t>(ty) * width_ + tx] = rt->GetPixel32(rx, ry);
        }
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool) {
    auto decoded = codec::Png::Decode(data);
    // Decoding finishes before any member changes, which is what keeps the old image intact on
    // failure.
    if (!decoded) {
        Debug::LogError("Texture2D.LoadImage: " + decoded.error());
        return false;
    }
    const auto& img = decoded.value();
    ++version_;
    width_ = img.width;
    height_ = img.height;
    shared_.reset();
    pixels_.resize(static_cast<size_t>(width_) * height_);
    ViewOwn();
    for (int y = 0; y < height_; ++y) {
        // Flips the rows: for height 3, y = 0 reads PNG row 2. The factor 4 is the bytes per
        // pixel.
        const uint8_t* row = img.pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            pixels_[static_cast<size_t>(y) * width_ + x] =
                Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
        }
    }
    ++applyCount_;
    return true;
}

// Reads through the view, so borrowed pixels are encoded without becoming owned. A failed encode
// is logged and returns an empty vector.
std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    codec::RgbaTexture img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(img.ExpectedSize());
    for (int y = 0; y < height_; ++y) {
        // The same flip as in LoadImage, so loading and encoding again keeps the image upright.
        uint8_t* row = img.pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const Color32& p = view_[static_cast<size_t>(y) * width_ + x];
            row[x * 4] = p.r;
            row[x * 4 + 1] = p.g;
            row[x * 4 + 2] = p.b;
            row[x * 4 + 3] = p.a;
        }
    }
    auto encoded = codec::Png::Encode(img);
    if (!encoded) {
        Debug::LogError("Texture2D.EncodeToPNG: " + encoded.error());
        return {};
    }
    return std::move(encoded).value();
}

}  // namespace engine
