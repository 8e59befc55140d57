/*
 * Supplies the arithmetic behind Tweener: Lerp gives the value at an eased fraction, Add resolves
 * relative end values, and Sub, Scale and Add together shift later rounds of an incremental loop.
 * The generic form relies on the type's own operators, while int and Color spell theirs out.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

#include <cmath>

namespace engine {

// Arithmetic a tweened value type needs: interpolation (unclamped, eases may overshoot)
// and the per-loop step of incremental loops.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
};

template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        // Double keeps the difference of two ints from overflowing. The result rounds to nearest,
        // halves away from zero: 0 to 5 at 0.5 is 2.5 and gives 3.
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) { return static_cast<int>(std::lround(a * static_cast<double>(k))); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
    }
    static Color Add(const Color& a, const Color& b) { return Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a); }
    static Color Sub(const Color& a, const Color& b) { return Color(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a); }
    static Color Scale(const Color& a, float k) { return Color(a.r * k, a.g * k, a.b * k, a.a * k); }
};

}  // namespace engine
