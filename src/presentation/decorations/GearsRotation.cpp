/*
 * Turns a list of gears every frame at a speed that glides towards a target, while an endless
 * coroutine flips that target.
 */
#include "src/presentation/decorations/GearsRotation.h"

#include "engine/core/Mathf.h"
#include "engine/core/Waits.h"

namespace mx {

void GearsRotation::Start() {
    StartCoroutine(Toggle());
}

engine::Routine GearsRotation::Toggle() {
    for (;;) {
        _targetSpeed = Toggled(_targetSpeed);
        co_await engine::WaitForSeconds(TogglePeriod);
    }
}

float GearsRotation::GearStep(int i, float speed, float speedCoef, float gearCoef) {
    // At speed 20 with coefficients 0.25 and 1, gear 1 turns by -5.25 degrees and gear 2 by 5.5.
    const float degrees = speedCoef * (speed + gearCoef * static_cast<float>(i));
    return i % 2 == 0 ? degrees : -degrees;
}

void GearsRotation::Update() {
    // Closes a share of the remaining gap: at 0.05, the way from 0 to 20 begins 1, 1.95.
    _currentSpeed = engine::Mathf::Lerp(_currentSpeed, _targetSpeed, LerpSmooth);
    for (std::size_t k = 0; k < GearsChain.size(); ++k) {
        engine::Transform* gear = GearsChain[k].Get();
        if (gear == nullptr) continue;
        const int i = static_cast<int>(k) + 1;
        gear->Rotate(gear->forward(), GearStep(i, _currentSpeed, SpeedCoef, GearCoef), engine::Space::World);
    }
}

}  // namespace mx
