/*
 * Scales images on the CPU by visiting each destination pixel and sampling the source at the
 * matching normalised position, so the destination's size decides the work done.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color32 Bilinear(const RenderTexture& t, float u, float v) {
    // Texel centres sit at half positions, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even
    // blend of texels 1 and 2. Clamping repeats the edge texels beyond the outer centres.
    const float fx = std::clamp(u * t.width() - 0.5f, 0.0f, static_cast<float>(t.width() - 1));
    const float fy = std::clamp(v * t.height() - 0.5f, 0.0f, static_cast<float>(t.height() - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, t.width() - 1), y1 = std::min(y0 + 1, t.height() - 1);
    const float tx = fx - x0, ty = fy - y0;
    // The Color made here carries channels on the 0 to 255 scale, so rounding happens just once,
    // in ch.
    auto mix = [](const Color32& a, const Color32& b, float f) {
        return Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f);
    };
    const Color top = mix(t.GetPixel32(x0, y0), t.GetPixel32(x1, y0), tx);
    const Color bottom = mix(t.GetPixel32(x0, y1), t.GetPixel32(x1, y1), tx);
    auto ch = [](float a, float b, float f) {
        return static_cast<uint8_t>(std::lround(std::clamp(a + (b - a) * f, 0.0f, 255.0f)));
    };
    return Color32(ch(top.r, bottom.r, ty), ch(top.g, bottom.g, ty), ch(top.b, bottom.b, ty), ch(top.a, bottom.a, ty));
}

}  // namespace

void Graphics::Blit(const Texture2D& source, RenderTexture& dest) {
    dest.Create();
    for (int y = 0; y < dest.height(); ++y) {
        for (int x = 0; x < dest.width(); ++x) {
            // Samples at the pixel's centre: x = 0 of 4 gives u = 0.125.
            const float u = (x + 0.5f) / dest.width();
            const float v = (y + 0.5f) / dest.height();
            dest.SetPixel32(x, y, source.GetPixelBilinear(u, v).ToColor32());
        }
    }
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& dest) {
    // An image copied onto itself has equal sizes and nothing to scale, so this returns before
    // Create.
    if (&source == &dest) return;
    dest.Create();
    for (int y = 0; y < dest.height(); ++y) {
        for (int x = 0; x < dest.width(); ++x) {
            dest.SetPixel32(x, y, Bilinear(source, (x + 0.5f) / dest.width(), (y + 0.5f) / dest.height()));
        }
    }
}

}  // namespace engine
