#pragma once
// One stored pose of the rider's IK targets and hints, local to each target's parent.
#include "engine/core/MathTypes.h"

namespace mx {

struct IKLeanState {
    engine::Vector3 RHandPos{0.0f};
    engine::Quaternion RHandRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 LHandPos{0.0f};
    engine::Quaternion LHandRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 RFootPos{0.0f};
    engine::Quaternion RFootRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 LFootPos{0.0f};
    engine::Quaternion LFootRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 LKneePos{0.0f};
    engine::Vector3 RKneePos{0.0f};
    engine::Vector3 LElbowPos{0.0f};
    engine::Vector3 RElbowPos{0.0f};
};

}  // namespace mx
