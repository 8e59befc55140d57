#pragma once
// Drives the rear wheel: while the accelerator is held, each physics step adds an impulse torque that
// spins the wheel forward (its spin is capped by the wheel controller), and lets the body run free
// along x. There is no start sequence yet, so the wheels may always accelerate; the dirt particles
// and the speed label come with the rest of the drive abilities.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class MoveMXAbility : public engine::MonoBehaviour {
 public:
  MoveMXAbility() = default;
  MoveMXAbility(const MoveMXAbility&) = default;

  float MoveMaxSpeed() const;
  float MoveAccelleration() const;
  float MoveStoppieForce() const;
  float MoveFinishStopSpeed() const;

  void Awake() override;
  void FixedUpdate() override;

  engine::Ref<CoreMX> _core;
};

}  // namespace mx
