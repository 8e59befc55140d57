#pragma once
// Sets the front suspension (the linear limit spring of the fork's configurable joint on its own node)
// from the bike's tuning once, when the vehicle starts.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class MXFrontJointSetup : public engine::MonoBehaviour {
public:
    MXFrontJointSetup() = default;
    MXFrontJointSetup(const MXFrontJointSetup&) = default;

    float SuspFrontSpring() const;  // per bike "SuspFrontSpring", 785
    float SuspFrontDamper() const;  // per bike "SuspFrontDamper", 75

    void Start() override;

    engine::Ref<CoreMX> _core;
};

}  // namespace mx
