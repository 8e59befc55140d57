#pragma once
// FixedJoint: holds the connected body at the pose it had when the joint started.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
    void DescribeAxes(detail::JointAxisSetup* axes) const override;
};

}  // namespace engine
