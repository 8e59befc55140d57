#pragma once
// A chain of gears that runs for five seconds and rests for five, easing between. Neighbouring gears turn
// opposite ways, and each gear further along the chain turns a little faster.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace mx {

class GearsRotation final : public engine::MonoBehaviour {
public:
    static constexpr float RunSpeed = 20.0f;
    static constexpr float TogglePeriod = 5.0f;

    void Start() override;
    void Update() override;

    // The target after a toggle: rest when running at exactly full speed, else full speed.
    static float Toggled(float target) { return target == RunSpeed ? 0.0f : RunSpeed; }
    // Degrees gear i (from 1) turns this frame about its forward axis; even gears turn the positive way.
    static float GearStep(int i, float speed, float speedCoef, float gearCoef);

    float TargetSpeed() const { return _targetSpeed; }
    float CurrentSpeed() const { return _currentSpeed; }

    std::vector<engine::Ref<engine::Transform>> GearsChain;
    float SpeedCoef = 1.0f;
    float GearCoef = 0.0f;
    float LerpSmooth = 0.05f;

private:
    engine::Routine Toggle();

    float _targetSpeed = 0.0f;
    float _currentSpeed = 0.0f;
};

}  // namespace mx
