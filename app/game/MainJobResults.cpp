/*
 * Follows a race series from the track scene to its settlement and logs the balances around it. A
 * watcher component in the scene listens for each race's end and for the series' completion, and
 * stores the moment of settlement in static state. The run polls that state to learn when the
 * series is settled and when the final panel has had time to play out.
 */
#include "app/game/MainJobResults.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "src/account/currency/CurrencyController.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/RaceResultsControllerMX.h"

namespace mx::app {

namespace {

// The final panel opens 2 s after the settlement and its last step comes 7.5 s later.
constexpr float kFinalPanelSeconds = 10.0f;

bool& SettledFlag() {
    static bool settled = false;
    return settled;
}

// Meaningful only while the settled flag is up; Reset clears the flag and leaves this value.
float& SettledAt() {
    static float at = 0.0f;
    return at;
}

// Reads the accounts at the moment of the call, so the same text serves before, at and after the
// settlement.
std::string Balances() {
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) return "no currency accounts";
    return "coins " + std::to_string(currencies->Coins.Value()) + ", fuel " + std::to_string(currencies->Fuel.Value()) +
           ", trophies " + std::to_string(currencies->GetTrophiesSum());
}

// Null without a loader or a track being loaded. The loader's side owns the object, so use the
// pointer at once and don't keep it.
TrackLevelInfo* Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

class SeriesWatch final : public engine::MonoBehaviour {
public:
    void Start() override {
        // Logged first, before any race of this scene can change the amounts.
        engine::Debug::Log("Series: balances before: " + Balances());
        if (LevelManager* level = LevelManager::Instance())
            level->OnRaceFinished().Add(this, &SeriesWatch::OnRaceFinished);
        // Without the results controller the settlement is never heard, and Complete() stays
        // false.
        results_ = engine::Object::FindObjectOfType<RaceResultsControllerMX>();
        if (RaceResultsControllerMX* results = results_.Get())
            results->RaceCompleteEvent.Add(this, &SeriesWatch::OnSeriesComplete);
        else
            engine::Debug::LogError("Series: the track scene has no results");
    }

private:
    // Runs after the results decided the race: the series already counts it.
    void OnRaceFinished() {
        const TrackLevelInfo* series = Series();
        const RaceResultsControllerMX* results = results_.Get();
        if (series == nullptr || results == nullptr) return;
        engine::Debug::Log("Series: race " + std::to_string(series->CurrentRacing()) + " on " +
                           series->GetCurrentLevelName() + " " + (results->_playerIsWinner ? "won" : "lost") +
                           ", series " + std::to_string(series->RacingWins()) + ":" +
                           std::to_string(series->GhostRacingWins()));
    }

    // The final panel's wait starts here, on the game clock.
    void OnSeriesComplete(bool won) {
        SettledFlag() = true;
        SettledAt() = engine::Time::time();
        engine::Debug::Log(std::string("Series: settled, ") + (won ? "won" : "lost") + "; balances now: " + Balances());
    }

    engine::Ref<RaceResultsControllerMX> results_;
};

}  // namespace

void MainJobResults::OnTrackSceneLoaded() {
    engine::GameObject::Create("SeriesWatch")->AddComponent<SeriesWatch>();
}

bool MainJobResults::Settled() {
    return SettledFlag();
}

// Does nothing for a series that was not settled.
void MainJobResults::LogBalancesAfter() {
    if (SettledFlag()) engine::Debug::Log("Series: balances after: " + Balances());
}

// Settled at 60 s, this turns true at 70 s, half a second after the panel's last step at 69.5 s.
bool MainJobResults::Complete() {
    return SettledFlag() && engine::Time::time() >= SettledAt() + kFinalPanelSeconds;
}

void MainJobResults::Reset() {
    SettledFlag() = false;
}

}  // namespace mx::app
