/*
 * Keeps one process-wide table of 32 layer names behind a mutex, and turns names into indices,
 * indices into names and lists of names into bit masks.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {

namespace {
struct Names {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};
Names& N() {
    // Never deleted, so it can still be used while other statics are being destroyed.
    static Names* n = new Names();
    return *n;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    Names& n = N();
    std::lock_guard<std::mutex> lock(n.mutex);
    // An empty name would otherwise match a slot that has no name.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (n.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    Names& n = N();
    std::lock_guard<std::mutex> lock(n.mutex);
    return n.names[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int l = NameToLayer(name);
        // Unknown names add nothing. "Water" and "UI", layers 4 and 5, give 16 + 32 = 48.
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<std::int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Layer index out of range: " + std::to_string(layer));
        return;
    }
    Names& n = N();
    std::lock_guard<std::mutex> lock(n.mutex);
    n.names[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
