/*
 * Runs the results of a practice series by listening to two events of the current level. Start
 * subscribes in a practice series alone, so elsewhere the handlers stay unconnected and _level
 * stays null. The prepare event charges fuel, and the finish event decides the run, announces it
 * through RaceCompleteEvent, readies the rider's finish animation and opens the try-again panel.
 * _isFuelDecreased lives as long as this component and carries the charge over restarts in the
 * same scene.
 */
#include "src/race/results/RaceResultsControllerPractice.h"

#include "engine/core/Debug.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/EnergyController.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/RaceResultsControllerMX.h"
#include "src/race/results/RaceTryAgainPanel.h"
#include "src/race/results/ResultsNeighbours.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

void RaceResultsControllerPractice::Start() {
    const auto series = ResultsNeighbours::Series();
    if (!series || !series->IsPractice()) return;
    _level = IRaceLevel::Current();
    if (_level == nullptr) return;
    _level->OnRaceFinished().Add(this, &RaceResultsControllerPractice::OnRaceFinished);
    _level->OnPrepareRace().Add(this, &RaceResultsControllerPractice::OnPrepareRace);
    if (EnergyController* energy = EnergyController::Instance())
        RaceCompleteEvent.Add(energy, &EnergyController::RaceFinished);
}

void RaceResultsControllerPractice::OnDestroy() {
    // The stored pointer is used only while it is still the current level, so a level already
    // replaced is not touched through it.
    if (_level != nullptr && IRaceLevel::Current() == _level) {
        _level->OnRaceFinished().Remove(this, &RaceResultsControllerPractice::OnRaceFinished);
        _level->OnPrepareRace().Remove(this, &RaceResultsControllerPractice::OnPrepareRace);
    }
}

void RaceResultsControllerPractice::OnPrepareRace() {
    const auto series = ResultsNeighbours::Series();
    if (!series || _isFuelDecreased || !series->IsPractice()) return;
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) {
        engine::Debug::LogError("Practice: no currency accounts in the scene; no fuel charged");
        return;
    }
    // The flag is set after the charge; when there are no currency accounts it stays false and the
    // next prepare tries again.
    currencies->Fuel.Decrease(CurrenciesCostsHolder::RaceFuelCost(series->PlayMode(), series->Discipline(), true));
    _isFuelDecreased = true;
}

void RaceResultsControllerPractice::OnRaceFinished() {
    // A win is the starting value, and it stands on a tutorial level or when there is no clock to
    // compare with.
    palyerIsWinner = true;
    const GameTimerController* controller = GameTimerController::Instance();
    const GameTimer* clock = controller != nullptr ? controller->GameTimer() : nullptr;
    if (!ResultsNeighbours::IsTutorialLevel() && clock != nullptr) {
        std::vector<float> ghostTimes;
        for (engine::GameObject* ghost : ResultsNeighbours::Ghosts()) {
            // A ghost without a recorded run adds no time, so it has no part in the decision.
            if (const auto run = ResultsNeighbours::RunOf(ghost)) ghostTimes.push_back(run->ReplayTime);
        }
        palyerIsWinner = RaceResultsControllerMX::PlayerWins(clock->CurrentTime(), ghostTimes);
    }
    engine::Debug::Log(std::string("Practice result: ") + (palyerIsWinner ? "won" : "lost"));
    RaceCompleteEvent.Invoke(palyerIsWinner);
    engine::GameObject* rider = _level != nullptr ? _level->PlayerInstance() : nullptr;
    if (auto* animation = rider != nullptr ? rider->GetComponentInChildren<AnimationMXController>(true) : nullptr)
        animation->PrepareTransitionToFinishAnimation(palyerIsWinner);
    if (RaceTryAgainPanel* panel = PraticeRestartPanel.Get()) panel->ShowPanel();
}

}  // namespace mx
