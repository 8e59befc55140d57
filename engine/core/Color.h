/*
 * Pairs a float colour for arithmetic with a byte colour for compact storage, each convertible to
 * the other; going to bytes clamps and rounds, so float detail is lost.
 */
#pragma once
// RGBA colour with float channels in 0..1, and its 8-bit form.
#include <cstdint>

namespace engine {

struct Color32;

struct Color {
    // Defaults to opaque black, not to clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(const Color& a, const Color& b, float t);  // t clamped
    Color32 ToColor32() const;
    // Exact comparison of each channel: colours that differ only by float rounding are unequal.
    bool operator==(const Color& o) const = default;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255, not 256, maps 255 to exactly 1; 51 becomes 0.2.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32& o) const = default;
};

}  // namespace engine
