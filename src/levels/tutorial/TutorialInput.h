#pragma once
// What a tutorial step waits for from the player, as a scripted player or a hint reads it: a press on
// one of the shown controls, riding on, or riding on with backflips; nothing for steps that complete
// by themselves.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace mx {

struct TutorialInput {
    enum class Kind { None, Press, Ride, Backflip };
    // How a press is made on the joystick: released, tapped once or tapped twice.
    enum class Gesture { PointerUp, Tap, DoubleTap };
    TutorialInput() = default;
    TutorialInput(Kind k) : kind(k) {}  // NOLINT: a kind alone reads as the input
    Kind kind = Kind::None;
    Gesture gesture = Gesture::Tap;
    std::vector<engine::Ref<engine::GameObject>> controls;
};

}  // namespace mx
