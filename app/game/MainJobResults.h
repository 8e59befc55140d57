#pragma once
// The main job's series: in the track scene it logs every race's result, the player's balances before
// the series and after its settlement, and the series' end; the run is complete once the series is
// settled.
namespace mx::app {

class MainJobResults {
public:
    // Puts the series log into the track scene just loaded.
    static void OnTrackSceneLoaded();
    // The series was decided and settled.
    static bool Settled();
    // Settled, and the final results panel has played its sequence.
    static bool Complete();
    // The balances once the game service has answered the series' changes (the run's end).
    static void LogBalancesAfter();
    static void Reset();
};

}  // namespace mx::app
