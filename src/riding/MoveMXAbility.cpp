/*
 * Turns the held accelerator into torque on the rear wheel and switches the body's constraints
 * between free and held. FixedUpdate first leaves if the vehicle is not ready, has crashed or has
 * no throttle, then unlocks the wheel, asks the gate, and ends by either holding the body or
 * driving. The tuning getters go through the core and use fixed fallback numbers when there is
 * none.
 */
#include "src/riding/MoveMXAbility.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "src/riding/CoreMX.h"
#include "src/riding/TuningRead.h"

namespace mx {

using engine::RigidbodyConstraints;

namespace {

std::shared_ptr<const MoveMXAbility::IDriveGate>& Gate() {
    static std::shared_ptr<const MoveMXAbility::IDriveGate> gate;
    return gate;
}

// Keeps the bike in its plane: it may move in x and y and pitch about z, but not drift sideways,
// roll or yaw.
constexpr RigidbodyConstraints kDriveFree = RigidbodyConstraints::FreezePositionZ |
                                            RigidbodyConstraints::FreezeRotationX |
                                            RigidbodyConstraints::FreezeRotationY;
constexpr RigidbodyConstraints kHeld = kDriveFree | RigidbodyConstraints::FreezePositionX;

}  // namespace

void MoveMXAbility::set_DriveGate(std::shared_ptr<const IDriveGate> gate) {
    Gate() = std::move(gate);
}
// The returned pointer is borrowed: set_DriveGate may destroy the gate behind it, so fetch it
// again rather than storing it.
const MoveMXAbility::IDriveGate* MoveMXAbility::DriveGate() {
    return Gate().get();
}

float MoveMXAbility::MoveMaxSpeed() const {
    const CoreMX* c = _core.Get();
    return c ? TuningRead::Vehicle(c->GetVehicleValueByName, c->Id(), "MoveMaxSpeed", 60.0f) : 60.0f;
}

float MoveMXAbility::MoveAccelleration() const {
    const CoreMX* c = _core.Get();
    return c ? TuningRead::Vehicle(c->GetVehicleValueByName, c->Id(), "MoveAccelleration", 60.0f) : 60.0f;
}

float MoveMXAbility::MoveStoppieForce() const {
    const CoreMX* c = _core.Get();
    return c ? TuningRead::Vehicle(c->GetVehicleValueByName, c->Id(), "MoveStoppieForce", 3500.0f) : 3500.0f;
}

float MoveMXAbility::MoveFinishStopSpeed() const {
    const CoreMX* c = _core.Get();
    return c ? TuningRead::Vehicle(c->GetVehicleValueByName, c->Id(), "MoveFinishStopSpeed", 3500.0f) : 3500.0f;
}

bool MoveMXAbility::isBrake() const {
    const CoreMX* c = _core.Get();
    return c != nullptr && c->isStopButtonPressed;
}

float MoveMXAbility::CurrentVeloSpeed() const {
    const CoreMX* c = _core.Get();
    const engine::Rigidbody* rear = c ? c->RearWheel.Get() : nullptr;
    return rear ? rear->velocity().x : 0.0f;
}

float MoveMXAbility::CurrentSpeedKMh() const {
    const CoreMX* c = _core.Get();
    return c ? c->CurrentSpeedKMh() : 0.0f;
}

void MoveMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void MoveMXAbility::Update() {
    engine::Text* label = SpeedText.Get();
    const CoreMX* core = _core.Get();
    const engine::Rigidbody* body = core ? core->rigidBody.Get() : nullptr;
    if (label == nullptr || body == nullptr) return;
    // Metres per second to km/h, cut to a whole number: 9.9 m/s is 35.64 and shows 35.
    label->set_text(std::to_string(static_cast<int>(glm::length(body->velocity()) * 3.6f)));
}

void MoveMXAbility::FixedUpdate() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !core->IsAssembled() || !core->isActiveAndEnabled()) return;
    if (core->IsCrash()) return;
    if (!core->isAccelButtonPressed) return;
    engine::Rigidbody* rear = core->RearWheel.Get();
    engine::Rigidbody* body = core->rigidBody.Get();
    if (rear == nullptr || body == nullptr) return;
    // The brake may have locked the wheel.
    rear->set_constraints(rear->constraints() & ~RigidbodyConstraints::FreezeRotationZ);

    const IDriveGate* gate = DriveGate();
    bool drive = false;
    if (gate != nullptr && gate->IsTutorialScene()) {
        // The tutorial's answer stands alone: neither the speed limit nor the finished flag is
        // looked at.
        drive = gate->AccelerationEnabled();
    } else if (core->CurrentSpeed() < MoveMaxSpeed() && !core->IsFinished()) {
        // The spin is negative while rolling forward, so this test never stops a forward drive.
        drive = gate == nullptr || gate->AllowWheelsAccelleration();
    } else {
        // The body's constraints stay as they are, so a held bike is not let go here.
        return;
    }
    if (!drive) {
        body->set_constraints(kHeld);  // the bike waits at the start line
        return;
    }
    body->set_constraints(kDriveFree);
    const float dt = engine::Time::deltaTime();
    // Scaling by dt keeps the push per second independent of the step length: 60 times 0.02 s
    // times a factor of 1 gives -1.2 about z, which rolls the wheel towards +x.
    rear->AddTorque(engine::Vector3(0.0f, 0.0f, -(MoveAccelleration() * dt * core->accelTorqueFactor)),
                    engine::ForceMode::Impulse);
}

}  // namespace mx
