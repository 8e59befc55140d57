#pragma once
// A rider template keeps only its left limbs; this builds the right ones. Every node named "..._L"
// without a "..._R" sibling gets one right after it: a copy of its subtree with "_L" names turned to
// "_R" (references to them in component fields too) and its position mirrored across the bike's
// plane (z negated). Positions below the limb's root, anchors and axes are kept: a limb's joints
// bend in the plane, so left and right share them.
#include <nlohmann/json.hpp>

namespace mx {

class LimbMirror {
public:
    LimbMirror() = delete;
    static nlohmann::json MirrorLimbs(nlohmann::json description);
};

}  // namespace mx
