/*
 * Looks up a spring and a damper by key for the bike behind _core and writes them into the
 * ConfigurableJoint beside it; without that joint it logs an error and changes nothing.
 */
#include "src/riding/abilities/MXFrontJointSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

float MXFrontJointSetup::SuspFrontSpring() const {
    return AbilityTuning::Vehicle(_core.Get(), "SuspFrontSpring", 785.0f);
}
float MXFrontJointSetup::SuspFrontDamper() const {
    return AbilityTuning::Vehicle(_core.Get(), "SuspFrontDamper", 75.0f);
}

void MXFrontJointSetup::Start() {
    auto* joint = GetComponent<engine::ConfigurableJoint>();
    if (joint == nullptr) {
        engine::Debug::LogError("MXFrontJointSetup: no configurable joint on " + gameObject()->name());
        return;
    }
    // A local copy: the two fields change here, and only set_linearLimitSpring hands them to the
    // joint.
    engine::SoftJointLimitSpring spring = joint->linearLimitSpring();
    spring.spring = SuspFrontSpring();
    spring.damper = SuspFrontDamper();
    joint->set_linearLimitSpring(spring);
}

}  // namespace mx
