#pragma once
// A foam pit on a track: a trigger volume that splashes where a rider falls in and holds a vehicle
// inside it with a heavy drag on the body and both wheels, given back when the vehicle leaves.
#include <optional>

#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace mx {

class FoamPitTrigger : public engine::MonoBehaviour {
public:
    FoamPitTrigger() = default;
    FoamPitTrigger(const FoamPitTrigger&) = default;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The body drag of the vehicle in the pit, empty while none is slowed.
    std::optional<float> _oldFoamDrag;
    // The splash: moved under the point of entry and shown (the engine has no particle systems; the
    // node's own components play it when it is switched on).
    engine::Ref<engine::Transform> Particle;
    engine::LayerMask TriggerLayers;
    float FoamDrag = 200.0f;

private:
    // The body the stored drag came from. A vehicle replaced inside the pit (a respawn) never leaves
    // it, so the drag is taken afresh from whichever vehicle is not the one remembered.
    engine::Ref<engine::Rigidbody> _slowed;
};

}  // namespace mx
