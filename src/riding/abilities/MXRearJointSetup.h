#pragma once
// Sets the rear suspension (the spring of the swing arm's hinge joint on its own node; its target
// angle stays) from the bike's tuning once, when the vehicle starts.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class MXRearJointSetup : public engine::MonoBehaviour {
public:
    MXRearJointSetup() = default;
    MXRearJointSetup(const MXRearJointSetup&) = default;

    float SuspRearSpring() const;  // per bike "SuspRearSpring", 330
    float SuspRearDamper() const;  // per bike "SuspRearDamper", 28

    void Start() override;

    engine::Ref<CoreMX> _core;
};

}  // namespace mx
