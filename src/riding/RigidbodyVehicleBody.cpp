/*
 * Passes each read and each push on to the rigidbody, looking the reference up afresh every time
 * because the body can be destroyed between two calls. Without a body the reads give neutral
 * values and the pushes do nothing.
 */
#include "src/riding/RigidbodyVehicleBody.h"

#include "engine/physics/Rigidbody.h"

namespace mx {

RigidbodyVehicleBody::RigidbodyVehicleBody(engine::Rigidbody* body) : body_(body) {}

engine::Vector3 RigidbodyVehicleBody::velocity() const {
    const engine::Rigidbody* b = body_.Get();
    return b ? b->velocity() : engine::Vector3(0.0f);
}

engine::Vector3 RigidbodyVehicleBody::angularVelocity() const {
    const engine::Rigidbody* b = body_.Get();
    return b ? b->angularVelocity() : engine::Vector3(0.0f);
}

engine::Quaternion RigidbodyVehicleBody::rotation() const {
    const engine::Rigidbody* b = body_.Get();
    // The scalar part comes first, so this is the identity rotation.
    return b ? b->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

engine::Vector3 RigidbodyVehicleBody::position() const {
    const engine::Rigidbody* b = body_.Get();
    return b ? b->position() : engine::Vector3(0.0f);
}

engine::Vector3 RigidbodyVehicleBody::up() const {
    // Built on rotation(), so a lost body gives world up (0, 1, 0); a quarter turn about +z gives
    // (-1, 0, 0).
    return rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
}

void RigidbodyVehicleBody::AddTorque(const engine::Vector3& torque, engine::ForceMode mode) {
    if (engine::Rigidbody* b = body_.Get()) b->AddTorque(torque, mode);
}

void RigidbodyVehicleBody::AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& position,
                                              engine::ForceMode mode) {
    if (engine::Rigidbody* b = body_.Get()) b->AddForceAtPosition(force, position, mode);
}

}  // namespace mx
