#pragma once
// The scripted rider of a track scene: drives each rider the level manager spawns (a respawn's too) with
// the riding's scripted keys, holding a target speed and leaning to meet each landing of the test track.
// The main job, the race benchmark and the race tests ride with it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RideScript.h"

namespace mx {

class LevelRideScript final : public engine::MonoBehaviour {
public:
    static constexpr float kTargetSpeed = 15.0f;  // m/s: fast enough for the gap, slow enough to land it

    RideScript* script() const { return _script.Get(); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<RideScript> _script;
    engine::Ref<CoreMX> _rider;
};

}  // namespace mx
