/*
 * Advances a rotation each frame, either by a clocked jump added to the present angles or by
 * writing an accumulated angle, depending on _rotationType.
 */
#include "src/frame/lists/SpinnerRotation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mx {

void SpinnerRotation::Start() {
    _latest_step_time = engine::Time::time();
}

void SpinnerRotation::Update() {
    engine::Transform* spinner = transform();
    if (_rotationType == RotationType::Step) {
        if (engine::Time::time() > _latest_step_time) {
            const float sign = _speed > 0.0f ? 1.0f : (_speed < 0.0f ? -1.0f : 0.0f);
            engine::Vector3 angles = spinner->localEulerAngles();
            angles.z += _stepAngle * sign;
            spinner->set_localEulerAngles(angles);
            // Adding the interval, rather than taking the current time, keeps the rhythm: after a
            // long frame the missed steps are made up one per frame.
            _latest_step_time += std::abs(_speed);
        }
        return;
    }
    spinner->set_localEulerAngles({0.0f, 0.0f, _currentAngle});
    if (_currentAngle >= 360.0f || _currentAngle <= -360.0f) {
        _currentAngle = 0.0f;
    } else {
        _currentAngle += _speed * engine::Time::deltaTime();
    }
}

}  // namespace mx
