#pragma once
// A process-wide count of one kind of change (the tag names the kind): what is gathered from the state
// that changes stays valid while the count is the same. Game thread only.
#include <cstdint>

namespace engine {

template <class Tag>
class ChangeCount {
public:
    static std::uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
