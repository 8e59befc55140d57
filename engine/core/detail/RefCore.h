#pragma once
// Internal plumbing of Ref<T>: a (slot, generation) pair resolved through the object registry,
// plus the hook that lets a template copy point its references at the copy.
#include <atomic>
#include <cstdint>

namespace engine {
class Object;
namespace detail {

struct RefCore {
    std::uint32_t slot = 0;  // 0 = empty
    std::uint32_t gen = 0;
};

Object* ResolveObject(std::uint32_t slot, std::uint32_t gen) noexcept;

// Non-zero while some thread copies a hierarchy; the tracking calls then check their own thread's context.
extern std::atomic<int> g_remapActive;
inline bool RemapActive() noexcept {
    return g_remapActive.load(std::memory_order_relaxed) != 0;
}
void TrackRefForRemap(RefCore* ref);
void UntrackRefForRemap(RefCore* ref);

}  // namespace detail
}  // namespace engine
