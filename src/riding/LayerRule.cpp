/*
 * Builds layer masks from names and tests layers against them, shifting unsigned bits so that
 * layer 31 works too.
 */
#include "src/riding/LayerRule.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/LayerMask.h"

namespace mx {

int LayerRule::BuildMask(int templateMask, const std::vector<std::string>& layerNames) {
    std::uint32_t mask = static_cast<std::uint32_t>(templateMask);
    for (int layer = 8; layer <= 31; ++layer) {
        const std::string name = engine::LayerMask::LayerToName(layer);
        // A layer without a name is skipped, or an empty entry in the list would add it.
        if (name.empty()) continue;
        if (std::find(layerNames.begin(), layerNames.end(), name) != layerNames.end()) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerRule::InMask(int mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    const std::uint32_t m = static_cast<std::uint32_t>(mask);
    return (m | (1u << layer)) == m;
}

}  // namespace mx
