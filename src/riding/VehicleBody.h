#pragma once
// The core's view of the bike body: what it reads and the forces it adds. On a vehicle it is the
// body's Rigidbody; tests put a recording body in its place to check the arithmetic step by step.
#include "engine/core/MathTypes.h"
#include "engine/physics/ForceMode.h"

namespace mx {

class VehicleBody {
public:
    virtual ~VehicleBody() = default;
    virtual engine::Vector3 velocity() const = 0;
    virtual engine::Vector3 angularVelocity() const = 0;
    virtual engine::Quaternion rotation() const = 0;
    virtual engine::Vector3 position() const = 0;
    virtual engine::Vector3 up() const = 0;
    virtual void AddTorque(const engine::Vector3& torque, engine::ForceMode mode) = 0;
    virtual void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& position,
                                    engine::ForceMode mode) = 0;
};

}  // namespace mx
