#pragma once
// Seedable engine random numbers (xorshift128). One stream for the whole engine;
// a Runtime seeds it from its settings so runs repeat exactly.
#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void set_state(const State& s);

    static int Range(int minInclusive, int maxExclusive);        // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);  // both ends included
    static float value();                                        // 0..1, both ends included
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static std::uint32_t NextUInt();
};

}  // namespace engine
