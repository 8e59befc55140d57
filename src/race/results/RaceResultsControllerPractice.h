#pragma once
// The results of a practice run: the practice fuel charged once per scene, the run decided against the
// practice ghost when there is one (the player's otherwise), then the try-again panel. Practice changes
// no trophies, coins, rating or statistics. Idle outside a practice series.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class IRaceLevel;
class RaceTryAgainPanel;

class RaceResultsControllerPractice : public engine::MonoBehaviour {
public:
    RaceResultsControllerPractice() = default;
    RaceResultsControllerPractice(const RaceResultsControllerPractice&) = default;

    engine::Ref<RaceTryAgainPanel> PraticeRestartPanel;
    engine::Event<bool> RaceCompleteEvent;
    bool _isFuelDecreased = false;
    bool palyerIsWinner = true;

    void Start() override;
    void OnDestroy() override;
    void OnPrepareRace();
    void OnRaceFinished();

private:
    IRaceLevel* _level = nullptr;
};

}  // namespace mx
