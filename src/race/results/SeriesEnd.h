#pragma once
// The two timed steps after a series' result rows, shared by the timed and the FMX results.
#include <vector>

#include "src/race/results/RiderResultData.h"

namespace mx {

class RaceResultsPanel;

class SeriesEnd {
public:
    SeriesEnd() = delete;

    static constexpr const char* AdsRaceCounterKey = "AdsRaceCounter";

    // The spin count of the result, then the final panel activated and shown with the rows.
    static void ShowResults(bool playerWon, RaceResultsPanel* panel, const std::vector<RiderResultData>& rows);
    // Counts series ends: every third one asks for an interstitial ad (true then).
    static bool ShowAdsAfterRace();
};

}  // namespace mx
