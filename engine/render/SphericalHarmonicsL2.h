#pragma once
// Third-order spherical harmonics lighting: 9 coefficients per colour channel
// (27 floats), ordered 1, y, z, x, xy, yz, 3z^2-1, xz, x^2-y^2.
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

#include <array>
#include <span>

namespace engine {

class SphericalHarmonicsL2 {
public:
    static constexpr int kCoefficients = 9;

    SphericalHarmonicsL2() { Clear(); }

    void Clear() { c_.fill(0.0f); }
    // (rgb 0..2, coefficient 0..8); out-of-range indices read 0 and write nothing.
    float Get(int rgb, int coefficient) const;
    void Set(int rgb, int coefficient, float value);
    float& operator()(int rgb, int coefficient);
    float operator()(int rgb, int coefficient) const { return Get(rgb, coefficient); }

    void AddAmbientLight(const Color& color);
    // direction points towards the light; surfaces facing it evaluate to about color * intensity.
    void AddDirectionalLight(const Vector3& direction, const Color& color, float intensity);
    // Irradiance-like colour for each normal.
    void Evaluate(std::span<const Vector3> directions, std::span<Color> results) const;
    Color Evaluate(const Vector3& direction) const;

    // The 27 floats, channel-major (r0..r8, g0..g8, b0..b8).
    const std::array<float, 27>& coefficients() const { return c_; }
    void set_coefficients(const std::array<float, 27>& c) { c_ = c; }

    SphericalHarmonicsL2 operator+(const SphericalHarmonicsL2& o) const;
    SphericalHarmonicsL2 operator*(float s) const;
    bool operator==(const SphericalHarmonicsL2& o) const = default;

    static std::array<float, kCoefficients> Basis(const Vector3& unitDirection);

private:
    std::array<float, 27> c_{};
    static float dummy_;
};

}  // namespace engine
