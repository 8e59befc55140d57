#pragma once
// One layout of the riding buttons: anchored positions (x and y; z unused) of the two lean buttons,
// their pictures, the brake and the accelerator, and the local Euler angles of the two pictures.
#include "engine/core/MathTypes.h"

namespace mx {

struct TransformSet {
    engine::Vector3 LeanBackButtonPos{0.0f};
    engine::Vector3 LeanBackViewPos{0.0f};
    engine::Vector3 LeanBackViewEulers{0.0f};
    engine::Vector3 LeanForwButtonPos{0.0f};
    engine::Vector3 LeanForwViewPos{0.0f};
    engine::Vector3 LeanForwViewEulers{0.0f};
    engine::Vector3 BrakeButtonPos{0.0f};
    engine::Vector3 AccelerateButtonPos{0.0f};
};

}  // namespace mx
