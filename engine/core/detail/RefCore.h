#pragma once
// Internal plumbing of Ref<T>: a (slot, generation) pair resolved through the object registry,
// plus the hook that lets a template copy point its references at the copy.
#include <cstdint>

namespace engine {
class Object;
namespace detail {

struct RefCore {
  std::uint32_t slot = 0;  // 0 = empty
  std::uint32_t gen = 0;
};

Object* ResolveObject(std::uint32_t slot, std::uint32_t gen) noexcept;

struct RemapContext;
extern thread_local RemapContext* t_remapContext;
void TrackRefForRemap(RefCore* ref);
void UntrackRefForRemap(RefCore* ref);

}  // namespace detail
}  // namespace engine
