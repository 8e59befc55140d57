#pragma once
// While a hierarchy is copied, every Ref constructed is tracked; afterwards those pointing at originals
// are re-pointed at the copies.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/detail/RefCore.h"

namespace engine::detail {

struct RemapContext {
    static std::uint64_t Key(std::uint32_t slot, std::uint32_t gen) { return (std::uint64_t(slot) << 32) | gen; }
    std::unordered_map<std::uint64_t, RefCore> map;  // original -> copy
    std::unordered_set<RefCore*> tracked;
    void Add(const Object* original, const Object* copy);
    void Apply();
};

// Makes a context current on this thread for its lifetime.
class RemapScope {
public:
    explicit RemapScope(RemapContext& ctx);
    ~RemapScope();
    RemapScope(const RemapScope&) = delete;
    RemapScope& operator=(const RemapScope&) = delete;

private:
    RemapContext* previous_;
};

std::pair<std::uint32_t, std::uint32_t> RegisterObject(Object* obj, int& instanceId);
void UnregisterObject(std::uint32_t slot);

}  // namespace engine::detail
