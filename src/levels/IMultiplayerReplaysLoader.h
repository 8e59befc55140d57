#pragma once

#include <memory>

#include "src/frame/IService.h"
#include "src/levels/PracticeType.h"

namespace mx {

class TrackLevelInfo;

// The match flow as the level menus see it: the door from a division card, a practice track or the
// special mode into the track scene. The replays' match entry implements it and the composition root
// registers it in the service container; without one the menus' starts are logged and do nothing.
// Main thread only.
class IMultiplayerReplaysLoader : public IService {
public:
    // What a start did.
    enum class Entry { Started, ShortOfCoins, ShortOfFuel, NoSeries, Busy };

    // Makes the series the current one; checks the coins against the division's entry fee and the fuel
    // against one race (opening the offer when short), else starts the opponent search, which ends in
    // the track scene.
    virtual Entry StartFindReplay(std::shared_ptr<TrackLevelInfo> series) = 0;
    // Makes the series and the practice type current; checks the practice fuel (the low-fuel offer
    // when short), takes the ghost the type asks for and loads the track scene.
    virtual Entry StartPractice(std::shared_ptr<TrackLevelInfo> series, PracticeType practiceType) = 0;
};

}  // namespace mx
