#pragma once
// A count of changes to the object tree's shape: a parent or sibling order changed, an object activated,
// deactivated or destroyed, a component added or removed. Whatever is gathered from the tree (the UI
// layout's participants) stays valid while the count is the same. Game thread only.
#include <cstdint>

namespace engine {

class HierarchyVersion {
public:
    static std::uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
