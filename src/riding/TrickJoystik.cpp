#include "src/riding/TrickJoystik.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace mx {

int TrickJoystik::GetTrickNumber() const {
    if (!joystickHold || glm::length(m_value) < 0.3f || ArrowCount < 1) return -1;
    // 0 points up and grows clockwise, 0..360.
    float angle = std::atan2(m_value.x, m_value.y) * engine::Mathf::Rad2Deg;
    if (m_value.x < 0.0f) angle += 360.0f;
    const int w = 360 / ArrowCount;
    const int h = w / 2;
    for (int i = 0; i < ArrowCount; ++i) {
        if (i == 0) {
            if (angle > static_cast<float>(360 - h) || angle < static_cast<float>(h)) return 0;
        } else if (angle > static_cast<float>(w * i - h) && angle < static_cast<float>(w * i + h)) {
            return i;
        }
    }
    return -1;
}

}  // namespace mx
