/*
 * Describes a joint with all six axes locked, three linear and three angular.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/detail/JointAxisSetup.h"

namespace engine {

void FixedJoint::DescribeAxes(detail::JointAxisSetup* axes) const {
    for (int i = 0; i < 6; ++i) axes[i].mode = detail::JointAxisSetup::Mode::Locked;
}

}  // namespace engine
