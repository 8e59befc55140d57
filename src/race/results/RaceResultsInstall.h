#pragma once

namespace mx {

// The result panels and the three results controllers of a track scene (each controller serves only
// its kind of series and stays idle otherwise).
class RaceResultsInstall {
public:
    RaceResultsInstall() = delete;
    static void BuildTrackScene();
};

}  // namespace mx
