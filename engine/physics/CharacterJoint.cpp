/*
 * Translates twist and swing limits in degrees into six axis descriptions in radians. The first
 * three entries are locked, entry 3 is the twist, and entries 4 and 5 are the two swings.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/physics/detail/JointAxisSetup.h"

namespace engine {

using Axis = detail::JointAxisSetup;

CharacterJoint::CharacterJoint() {
    lowTwistLimit_.limit = -20.0f;
    highTwistLimit_.limit = 70.0f;
    swing1Limit_.limit = 40.0f;
    swing2Limit_.limit = 40.0f;
}

void CharacterJoint::set_swingAxis(const Vector3& a) {
    swingAxis_ = a;
    MarkRebuild();
}

// Fills all six entries, so `axes` must point to at least that many.
void CharacterJoint::DescribeAxes(detail::JointAxisSetup* axes) const {
    for (int i = 0; i < 3; ++i) axes[i].mode = Axis::Mode::Locked;
    const float r = Mathf::Deg2Rad;
    Axis& twist = axes[3];
    twist.mode = Axis::Mode::Limited;
    twist.lo = lowTwistLimit_.limit * r;
    twist.hi = highTwistLimit_.limit * r;
    twist.bounce = lowTwistLimit_.bounciness;
    twist.limitSpring = twistLimitSpring_.spring;
    twist.limitDamper = twistLimitSpring_.damper;
    // The middle angle of the decomposition is only defined within +-90 degrees.
    const float s1 = std::min(std::abs(swing1Limit_.limit), 89.5f) * r;
    // Swing limits are symmetric, so the sign is dropped: 40 or -40 both give about +-0.698 rad. A
    // swing1 limit of 120 is cut to 89.5.
    const float s2 = std::min(std::abs(swing2Limit_.limit), 177.0f) * r;
    Axis& swing1 = axes[4];
    Axis& swing2 = axes[5];
    // A limit of 0 locks the axis instead of leaving a range of zero width.
    swing1.mode = s1 > 0.0f ? Axis::Mode::Limited : Axis::Mode::Locked;
    swing1.lo = -s1;
    swing1.hi = s1;
    swing1.bounce = swing1Limit_.bounciness;
    swing2.mode = s2 > 0.0f ? Axis::Mode::Limited : Axis::Mode::Locked;
    swing2.lo = -s2;
    swing2.hi = s2;
    swing2.bounce = swing2Limit_.bounciness;
    for (Axis* s : {&swing1, &swing2}) {
        s->limitSpring = swingLimitSpring_.spring;
        s->limitDamper = swingLimitSpring_.damper;
    }
}

}  // namespace engine
