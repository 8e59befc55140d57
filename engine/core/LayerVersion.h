#pragma once
// A count of layer changes of any game object: what is gathered from objects' layers (the physics
// world's collision groups) stays valid while the count is the same. Game thread only.
#include <cstdint>

namespace engine {

class LayerVersion {
public:
    static std::uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
