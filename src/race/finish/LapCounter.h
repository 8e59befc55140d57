#pragma once
// The cosmetic lap count: the followed rider's progress from where it was spawned to the end point,
// split into the level's laps, shown on the lap display. The player's rider is followed, and in an FMX
// ghost's turn the ghost's played body.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/ViewLapCounter.h"

namespace mx {

class LapCounter : public engine::MonoBehaviour {
public:
    LapCounter() = default;
    LapCounter(const LapCounter& other) = default;

    void Initialize();

    engine::Vector3 startPlayerPosition{0.0f};
    engine::Ref<mx::EndPoint> EndPoint;
    int currentLapLatest = 0;
    int currentLap = 0;
    int totalLaps = 1;
    float trackProgress = 0.0f;
    engine::Ref<ViewLapCounter> _viewLapCounter;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPrepareRace();
    ViewLapCounter* View();

    engine::Ref<engine::Transform> _player;
    bool _listening = false;
    bool _listeningGhosts = false;
};

}  // namespace mx
