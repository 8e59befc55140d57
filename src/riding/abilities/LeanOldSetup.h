#pragma once
// Fills the three rear-wheel frictions of the rider lean on its own node from the bike's tuning once,
// when the vehicle starts.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class LeanOldSetup : public engine::MonoBehaviour {
public:
    LeanOldSetup() = default;
    LeanOldSetup(const LeanOldSetup&) = default;

    float FrictionBack() const;     // per bike "FrictionBack", 1.25
    float FrictionNeutral() const;  // per bike "FrictionNeutral", 1.17
    float FrictionForvard() const;  // per bike "FrictionForvard", 1

    void Start() override;

    engine::Ref<CoreMX> _core;
};

}  // namespace mx
