/*
 * Draws random numbers, points and rotations from one file-wide state. Each draw goes through
 * NextUInt, which advances that state, so the same seed or restored state followed by the same
 * calls repeats the results.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/VectorMath.h"

namespace engine {

namespace {
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(int seed) {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    g_state.s0 = s;
    // The added 1 keeps seed 0 from filling all four words with zero, a state xorshift can never
    // leave.
    g_state.s1 = g_state.s0 * 1812433253u + 1u;
    g_state.s2 = g_state.s1 * 1812433253u + 1u;
    g_state.s3 = g_state.s2 * 1812433253u + 1u;
}

Random::State Random::state() {
    return g_state;
}
void Random::set_state(const State& s) {
    g_state = s;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span is taken in 64 bits because it can exceed int: -2000000000 to 2000000000 spans
    // 4000000000.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::value() {
    // The low 23 bits run from 0 to 8388607, so dividing by 8388607 reaches both 0 and 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 Random::insideUnitCircle() {
    // Points in the square's corners are redrawn, which keeps the spread even but uses a varying
    // number of draws.
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (VectorMath::SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (VectorMath::SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = VectorMath::Magnitude(p);
        // Points very near the centre are redrawn, as dividing by a tiny length gives a poor
        // direction.
        if (m > 1e-3f) return p / m;
    }
}

Quaternion Random::rotation() {
    // Uniform rotation from three uniforms (Shoemake).
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

}  // namespace engine
