#pragma once
// Marks a ramp's camera pose in an FMX level: at wake the scene's ramp camera copies this pose into its
// standard ramp anchor (`_path` 0) or its superkick ramp anchor (`_path` 1).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class SetCameraMotionTransforms final : public engine::MonoBehaviour {
public:
    void Awake() override;

    int _path = 0;
};

}  // namespace mx
