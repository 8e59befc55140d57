#pragma once
// The ghost of a head-to-head race until the ghost spawner and its playback exist: on every race
// (re)start a ghost object with its readiness (a ghost: not confirmed by the accelerator) stands at the
// start; it rides nothing, and its run ends FinishSeconds after the green light, which the scenario is
// told as a recorded ghost's playback would tell it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/race/IGhostSpawner.h"

namespace mx::standin {

class StandinGhostSpawner final : public engine::MonoBehaviour, public IGhostSpawner {
public:
    StandinGhostSpawner();

    std::vector<engine::GameObject*> SpawnedGhosts() const override;

    float FinishSeconds = 45.0f;
    bool finished = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Respawn();
    void OnRaceStarted();
    void GhostFinished();

    engine::Ref<engine::GameObject> _ghost;
    bool _listening = false;
};

}  // namespace mx::standin
