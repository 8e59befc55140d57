#include "src/riding/MoveMXAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/TuningRead.h"

namespace mx {

using engine::RigidbodyConstraints;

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

void MoveMXAbility::Awake() {
  if (!_core) _core = GetComponent<CoreMX>();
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
  // The spin is negative while rolling forward, so this test never stops a forward drive.
  if (core->CurrentSpeed() < MoveMaxSpeed() && !core->IsFinished()) {
    body->set_constraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                          RigidbodyConstraints::FreezeRotationY);
    const float dt = engine::Time::deltaTime();
    rear->AddTorque(engine::Vector3(0.0f, 0.0f, -(MoveAccelleration() * dt * core->accelTorqueFactor)),
                    engine::ForceMode::Impulse);
  }
}

}  // namespace mx
