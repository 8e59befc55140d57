/*
 * Looks up a spring and a damper by key for the bike behind _core and writes them into the
 * HingeJoint beside it, or logs an error if there is none.
 */
#include "src/riding/abilities/MXRearJointSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

float MXRearJointSetup::SuspRearSpring() const {
    return AbilityTuning::Vehicle(_core.Get(), "SuspRearSpring", 330.0f);
}
float MXRearJointSetup::SuspRearDamper() const {
    return AbilityTuning::Vehicle(_core.Get(), "SuspRearDamper", 28.0f);
}

void MXRearJointSetup::Start() {
    auto* joint = GetComponent<engine::HingeJoint>();
    if (joint == nullptr) {
        engine::Debug::LogError("MXRearJointSetup: no hinge joint on " + gameObject()->name());
        return;
    }
    // Starts from the joint's present spring, because set_spring writes the whole struct and a
    // fresh one would lose the target angle.
    engine::JointSpring spring = joint->spring();
    spring.spring = SuspRearSpring();
    spring.damper = SuspRearDamper();
    joint->set_spring(spring);
}

}  // namespace mx
