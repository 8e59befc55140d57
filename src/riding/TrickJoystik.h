#pragma once
// The on-screen trick joystick, as far as the riding input reads it: the sector under the thumb and
// the row of tier buttons. Its drag handling, labels and tier highlights come with the trick
// selection screen.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace mx {

class TrickJoystik : public engine::MonoBehaviour {
public:
    TrickJoystik() = default;
    TrickJoystik(const TrickJoystik&) = default;

    // The selected slot, or -1 (no finger, inside the dead zone, or on a border between sectors).
    int GetTrickNumber() const;
    const engine::Vector2& Value() const { return m_value; }
    void set_Value(const engine::Vector2& v) { m_value = v; }

    int ArrowCount = 8;
    bool joystickHold = false;
    engine::Vector2 m_value{0.0f};
    std::vector<engine::Ref<engine::Button>> Tiers;  // tier i at position i
};

}  // namespace mx
