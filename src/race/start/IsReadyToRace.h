#pragma once
// Whether a rider (or a ghost) is ready at the start. The player confirms by pressing the accelerator
// while the sequence waits for readiness; a ghost is confirmed by the scenario after a random delay.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace mx {

class IsReadyToRace : public engine::MonoBehaviour {
public:
    IsReadyToRace() = default;
    IsReadyToRace(const IsReadyToRace& other) = default;

    // Hides the waiting cloud; ready only while the start sequence waits for readiness.
    void ConfirmIsReady();
    engine::Routine ConfirmIsReadyWithDelay(float time);

    engine::Ref<engine::GameObject> isAwaitReadyCloud;  // may be absent
    bool IsReady = false;
    bool AI = false;  // a ghost: the accelerator does not confirm it

    void Start() override;
    void Update() override;
};

}  // namespace mx
