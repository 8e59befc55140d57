#pragma once
// Whether the throttle may move the bike: in a track scene only once its start sequence is in the race;
// outside a race scene (a headless ride) always. In the tutorial scene its controller's drive gate decides.
#include "src/riding/MoveMXAbility.h"

namespace mx {

class RaceDriveGate final : public MoveMXAbility::IDriveGate {
public:
    bool IsTutorialScene() const override;
    bool AllowWheelsAccelleration() const override;
    bool AccelerationEnabled() const override;
};

}  // namespace mx
