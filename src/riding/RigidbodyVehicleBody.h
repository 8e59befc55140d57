#pragma once
// VehicleBody on a real Rigidbody (held by reference: reads as at rest once it is gone).
#include "engine/core/Ref.h"
#include "src/riding/VehicleBody.h"

namespace engine {
class Rigidbody;
}

namespace mx {

class RigidbodyVehicleBody : public VehicleBody {
public:
    explicit RigidbodyVehicleBody(engine::Rigidbody* body);

    engine::Vector3 velocity() const override;
    engine::Vector3 angularVelocity() const override;
    engine::Quaternion rotation() const override;
    engine::Vector3 position() const override;
    engine::Vector3 up() const override;
    void AddTorque(const engine::Vector3& torque, engine::ForceMode mode) override;
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& position,
                            engine::ForceMode mode) override;

private:
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace mx
