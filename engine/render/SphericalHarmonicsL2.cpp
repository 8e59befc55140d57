/*
 * Accumulates ambient and directional light into nine coefficients per colour channel and turns
 * them back into a colour for a given normal. Adding a light projects it through Basis, and
 * Evaluate sums the same basis weighted by the stored values, so both sides must keep the same
 * order and constants. Lights simply add up until Clear.
 */
#include "engine/render/SphericalHarmonicsL2.h"

#include <cmath>

namespace engine {

float SphericalHarmonicsL2::dummy_ = 0.0f;

// Expects a unit vector: the constant in the 3z^2-1 term holds only for length 1, so callers
// normalise first.
std::array<float, SphericalHarmonicsL2::kCoefficients> SphericalHarmonicsL2::Basis(const Vector3& d) {
    const float x = d.x, y = d.y, z = d.z;
    return {0.282095f,
            0.488603f * y,
            0.488603f * z,
            0.488603f * x,
            1.092548f * x * y,
            1.092548f * y * z,
            0.315392f * (3.0f * z * z - 1.0f),
            1.092548f * x * z,
            0.546274f * (x * x - y * y)};
}

float SphericalHarmonicsL2::Get(int rgb, int k) const {
    if (rgb < 0 || rgb > 2 || k < 0 || k >= kCoefficients) return 0.0f;
    return c_[rgb * kCoefficients + k];
}

void SphericalHarmonicsL2::Set(int rgb, int k, float v) {
    if (rgb < 0 || rgb > 2 || k < 0 || k >= kCoefficients || !std::isfinite(v)) return;
    c_[rgb * kCoefficients + k] = v;
}

float& SphericalHarmonicsL2::operator()(int rgb, int k) {
    if (rgb < 0 || rgb > 2 || k < 0 || k >= kCoefficients) {
        // Bad indices get a scratch value shared by all instances, zeroed here so that an earlier
        // stray write is not read back.
        dummy_ = 0.0f;
        return dummy_;
    }
    return c_[rgb * kCoefficients + k];
}

void SphericalHarmonicsL2::AddAmbientLight(const Color& color) {
    // Evaluate multiplies the first coefficient by 0.282095, so its inverse here makes an ambient
    // colour come back unchanged for any normal.
    const float k = 1.0f / 0.282095f;
    c_[0] += color.r * k;
    c_[kCoefficients] += color.g * k;
    c_[2 * kCoefficients] += color.b * k;
}

void SphericalHarmonicsL2::AddDirectionalLight(const Vector3& direction, const Color& color, float intensity) {
    const float len = glm::length(direction);
    if (!std::isfinite(len) || len < 1e-6f || !std::isfinite(intensity)) return;
    const Vector3 d = direction / len;
    const auto y = Basis(d);
    // Cosine-lobe convolution per band (pi, 2pi/3, pi/4), so a lit normal evaluates to
    // roughly the light's colour, like a Lambert term.
    const float pi = 3.14159265358979f;
    // For a normal facing the light the three bands give about 0.25 + 0.5 + 0.3125 = 1.06 times
    // the colour.
    const float band[kCoefficients] = {pi, 2 * pi / 3, 2 * pi / 3, 2 * pi / 3, pi / 4, pi / 4, pi / 4, pi / 4, pi / 4};
    const float rgb[3] = {color.r * intensity, color.g * intensity, color.b * intensity};
    for (int ch = 0; ch < 3; ++ch) {
        for (int k = 0; k < kCoefficients; ++k) c_[ch * kCoefficients + k] += rgb[ch] * y[k] * band[k];
    }
}

Color SphericalHarmonicsL2::Evaluate(const Vector3& direction) const {
    const float len = glm::length(direction);
    // A zero or non-finite direction is read as straight up. The sum is not clamped, so a channel
    // can dip slightly below zero on the side away from a light.
    const Vector3 d = (std::isfinite(len) && len > 1e-6f) ? direction / len : Vector3(0, 1, 0);
    const auto y = Basis(d);
    float out[3] = {0, 0, 0};
    for (int ch = 0; ch < 3; ++ch) {
        for (int k = 0; k < kCoefficients; ++k) out[ch] += c_[ch * kCoefficients + k] * y[k];
    }
    return Color(out[0], out[1], out[2], 1.0f);
}

void SphericalHarmonicsL2::Evaluate(std::span<const Vector3> directions, std::span<Color> results) const {
    // The shorter span sets the count; results beyond it keep their old values.
    const size_t n = std::min(directions.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = Evaluate(directions[i]);
}

SphericalHarmonicsL2 SphericalHarmonicsL2::operator+(const SphericalHarmonicsL2& o) const {
    SphericalHarmonicsL2 r;
    for (size_t i = 0; i < c_.size(); ++i) r.c_[i] = c_[i] + o.c_[i];
    return r;
}

SphericalHarmonicsL2 SphericalHarmonicsL2::operator*(float s) const {
    SphericalHarmonicsL2 r;
    for (size_t i = 0; i < c_.size(); ++i) r.c_[i] = c_[i] * s;
    return r;
}

}  // namespace engine
