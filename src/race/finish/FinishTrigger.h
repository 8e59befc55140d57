#pragma once
// The finish volume at the end of a track: a rider's collider entering it starts the level's finish
// step after FinishDelay, unless a rider was spawned meanwhile (a crash on the line and its respawn) or
// the rider lies crashed.
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

class FinishTrigger : public engine::MonoBehaviour {
public:
    FinishTrigger() = default;
    FinishTrigger(const FinishTrigger& other) = default;

    engine::Routine CheckFinish();

    float FinishDelay = 0.0f;
    engine::LayerMask maskFinish;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnInstantiatePlayer() { _isStopCheckFinish = true; }

    bool _isStopCheckFinish = false;
    bool _isWaitCheckFinish = false;
    bool _listening = false;
};

}  // namespace mx
