#pragma once
// CPU-side 2D image. Pixel (0, 0) is the bottom-left corner; PNG rows (top first)
// are flipped on load and encode.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = false);
    // A texture holding `pixels` (width x height, bottom row first), taken over without a copy;
    // null with an error line when the sizes do not match.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, std::vector<Color32> pixels);
    // The same for pixels that stay where they lie in memory `owner` keeps (a bundle's bytes):
    // read in place, and made the texture's own by its first change.
    static std::shared_ptr<Texture2D> FromSharedPixels(int width, int height, std::span<const Color32> pixels,
                                                       std::shared_ptr<const void> owner);

private:
    struct Adopt {
        explicit Adopt() = default;
    };

public:
    // For FromPixels (public for make_shared only).
    Texture2D(Adopt, int width, int height, std::vector<Color32> pixels);
    // A copy views its own pixels, or the same shared ones.
    Texture2D(const Texture2D& other);
    // A 2x2 placeholder grey, for failed loads.
    static std::shared_ptr<Texture2D> whiteTexture();

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    Color GetPixel(int x, int y) const;  // wraps out-of-range coordinates by wrapMode
    void SetPixel(int x, int y, const Color& c);
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const { return {view_.begin(), view_.end()}; }
    // The pixels without a copy (bottom row first), for uploads.
    std::span<const Color32> pixels32() const { return view_; }
    // False while the pixels are still read where they were loaded from.
    bool ownsPixels() const { return shared_ == nullptr; }
    // Whole image; a size mismatch logs an error and changes nothing.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    // Uploads to the GPU in a visual build; headless it only counts.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }
    // Raised by every change of size or pixels (and by Apply), so a GPU copy knows when it is stale.
    std::uint64_t version() const { return version_; }
    bool Reinitialize(int width, int height);

    // Copies from the active render texture into this one at (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // Replaces size and pixels from PNG bytes; false (image unchanged) on bad data.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
    std::vector<uint8_t> EncodeToPNG() const;

private:
    int Index(int x, int y) const;
    // The pixels to change: shared ones are copied first.
    std::vector<Color32>& Writable();
    // After pixels_ changed size or place.
    void ViewOwn() { view_ = pixels_; }
    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    std::shared_ptr<const void> shared_;  // keeps shared pixels alive; null once they are our own
    std::span<const Color32> view_;       // the pixels, ours or shared
    int applyCount_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
