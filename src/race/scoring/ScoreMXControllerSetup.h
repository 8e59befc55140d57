#pragma once
// Feeds the scoring from the catalogue when the rider is spawned: one score-table row per catalogue
// entry, the scrub names hidden from the trick list, the level's targets, and the best score of the
// spawned vehicle's type.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/TrickScore.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class IInstanceCore;
class IScoreLevelHost;
class ScoreController;

class ScoreMXControllerSetup : public SharedEventsHandler {
public:
    engine::Ref<AllMXTricksManager> _allMXTricksManager;
    // Until the level manager exists the level is reached through this host; null means no level.
    IScoreLevelHost* levelHost = nullptr;

    void Awake() override;
    void Setup();

    static std::vector<TrickScore> BuildScoreTable(const AllMXTricksManager& catalogue);
    static std::vector<std::string> HiddenTrickNames(const AllMXTricksManager& catalogue);
    // The stored best score of a vehicle type, 0 when none.
    static int LoadBestScore(const IInstanceCore& vehicle);
};

}  // namespace mx
