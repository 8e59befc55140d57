#pragma once
// Keeps an object level whatever its parents do: after every frame its world Euler angles are
// (0, 0, FixedZAngle).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class FixedEulers final : public engine::MonoBehaviour {
public:
    FixedEulers() = default;
    FixedEulers(const FixedEulers&) = default;

    float FixedZAngle = 0.0f;

    void LateUpdate() override;
};

}  // namespace mx
