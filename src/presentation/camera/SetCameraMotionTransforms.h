#pragma once
// Marks a ramp's camera pose in an FMX level: at wake it hands its pose to the ramp choice, which gives
// it to the ramp camera's standard ramp anchor (`_path` 0) or superkick ramp anchor (`_path` 1).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class SetCameraMotionTransforms final : public engine::MonoBehaviour {
public:
    void Awake() override;

    int _path = 0;
};

}  // namespace mx
