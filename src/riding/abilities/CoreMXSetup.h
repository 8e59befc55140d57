#pragma once
// Sets the gain and the decay of the core's scrub torque from the general tuning once, when the
// vehicle starts; the core is the one on its own node.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class CoreMX;

class CoreMXSetup : public engine::MonoBehaviour {
public:
    CoreMXSetup() = default;
    CoreMXSetup(const CoreMXSetup&) = default;

    float ScrubEffectorCoef() const;  // general "ScrubEffectorCoef", 3
    float ScrubEffectorDamp() const;  // general "ScrubEffectorDamp", 7

    void Start() override;
};

}  // namespace mx
