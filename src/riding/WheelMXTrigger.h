#pragma once
// The contact sensor of one wheel. Only a physical contact with a ground layer makes the wheel
// grounded. Contact is lost when the collision ends, or, in trigger mode, only when the last ground
// collider has left the wheel's trigger volume (which keeps a bouncing wheel grounded).
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

class WheelMXTrigger : public engine::MonoBehaviour {
public:
    WheelMXTrigger() = default;
    WheelMXTrigger(const WheelMXTrigger&) = default;

    // Ground colliders inside the trigger volume; every write is clamped to 0 or more.
    int CountCollided() const { return _countCollided; }
    void set_CountCollided(int value) { _countCollided = value < 0 ? 0 : value; }
    const engine::Vector3& LastHitNormal() const { return _lastHitNormal; }
    void set_LastHitNormal(const engine::Vector3& n) { _lastHitNormal = n; }
    bool CheckMask(int layer) const;

    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool _isTriggerCollision = false;  // template setting: trigger mode
    bool IsGrounded = false;
    engine::LayerMask GroundMask;  // copied from the ground controller when it wakes

private:
    int _countCollided = 0;
    engine::Vector3 _lastHitNormal{0.0f};
};

}  // namespace mx
