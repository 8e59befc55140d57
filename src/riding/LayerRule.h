#pragma once
// The mask of the layers that count as ground for the wheel sensors and the crash sensors: the
// template's own bits plus every layer from 8 to 31 whose name is listed. Layers 0 to 7 are never
// taken from names.
#include <string>
#include <vector>

namespace mx {

class LayerRule {
public:
    LayerRule() = delete;
    static int BuildMask(int templateMask, const std::vector<std::string>& layerNames);
    // The layer belongs to the mask (ORing its bit in changes nothing); false for numbers out of 0..31.
    static bool InMask(int mask, int layer);
};

}  // namespace mx
