/*
 * Waits for the vehicle's crash and then applies the configured torque once, as an impulse.
 * Without a body in Vehicle the crash adds no twist.
 */
#include "src/riding/crash/DropVehicleToSide.h"

#include "engine/physics/Rigidbody.h"
#include "src/riding/crash/CrashBinding.h"

namespace mx {

void DropVehicleToSide::Start() {
    CrashBinding::Bind(*this, engine::Delegate<void()>(this, &DropVehicleToSide::CrashCollisionHandled));
}

void DropVehicleToSide::CrashCollisionHandled() {
    if (engine::Rigidbody* body = Vehicle.Get()) body->AddTorque(torque, engine::ForceMode::Impulse);
}

}  // namespace mx
