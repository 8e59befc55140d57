#pragma once
// Brakes the wheels each physics step: a locked rear wheel and a front wheel whose spin is worn down,
// more strongly with lean forward while the front wheel is down (the stoppie brake); a finished rider
// is brought to a stop. Also tells the brake effector whether the bike brakes with both wheels down.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class BrakeMXAbility : public engine::MonoBehaviour {
public:
    BrakeMXAbility() = default;
    BrakeMXAbility(const BrakeMXAbility&) = default;

    float StoppieBrakePower() const;  // general "StoppieBrakePower", 0.3
    float BrakePower() const;         // general "BrakePower", 0.05

    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<CoreMX> _core;
};

}  // namespace mx
