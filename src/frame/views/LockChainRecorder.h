#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace mx {

// Development aid: pushes the lock body with the arrow keys, harder the longer they are held, to record
// the chain's swing.
class LockChainRecorder : public engine::MonoBehaviour {
public:
    LockChainRecorder() = default;
    LockChainRecorder(const LockChainRecorder&) = default;

    engine::Ref<engine::Rigidbody> _lockBody;
    float ForcePower = 0.0f;
    float currentForcePower = 0.0f;
    float LerpToForcePowerFactor = 0.1f;
    float BrakeIncreaseCoef = 1.0f;
    float PoointOffset = 0.0f;

    void FixedUpdate() override;
};

}  // namespace mx
