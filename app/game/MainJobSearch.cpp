#include "app/game/MainJobSearch.h"

#include <functional>
#include <memory>
#include <string>

#include "app/game/MainJobRace.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/levels/Division.h"
#include "src/levels/IMultiplayerReplaysLoader.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/search/FindOpponentCorousel.h"

namespace mx::app {

namespace {

// The match's division: the first MX division.
constexpr const char* kDivision = "0_1";
// Error views answered with the retry button before the popup is closed.
constexpr int kRetries = 2;

struct SearchProgress {
    bool entered = false;
    bool gaveUp = false;
    int retries = 0;
    bool racedFoundGhost = false;
};

SearchProgress& Progress() {
    static SearchProgress progress;
    return progress;
}

}  // namespace

bool MainJobSearch::Enter() {
    IMultiplayerReplaysLoader* entry = AllServices::Container().Single<IMultiplayerReplaysLoader>();
    MenuLevels* menus = MenuLevels::Instance();
    const auto& multiplayer = menus != nullptr ? menus->Multiplayer() : nullptr;
    const auto division = multiplayer ? multiplayer->FindDivisionByDisciplineId(kDivision) : nullptr;
    if (entry == nullptr || !division || division->Levels().empty()) {
        engine::Debug::LogError(std::string("Match: no match flow or no division ") + kDivision);
        return false;
    }
    const GameLevel& level = division->Levels().front();
    auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string(kDivision), level, false,
                                                   [] { engine::Debug::Log("Match: back in the menu"); });
    engine::Debug::Log("Match: entering " + level.Name + " of division " + kDivision);
    Progress().entered = true;
    // Through the menus' match flow, as the division card starts it.
    const IMultiplayerReplaysLoader::Entry result = entry->StartFindReplay(series);
    if (result != IMultiplayerReplaysLoader::Entry::Started) {
        engine::Debug::LogError("Match: the entry refused the match (" + std::to_string(static_cast<int>(result)) +
                                ")");
        return false;
    }
    return true;
}

void MainJobSearch::Update() {
    SearchProgress& progress = Progress();
    if (!progress.entered || progress.gaveUp) return;
    auto* view = engine::Object::FindObjectOfType<FindOpponentCorousel>();
    if (view == nullptr || !view->ErrorShown()) return;
    if (progress.retries < kRetries) {
        ++progress.retries;
        engine::Debug::Log("Match: no opponent found; retry " + std::to_string(progress.retries));
        if (engine::Button* retry = view->tryAgain.Get()) retry->onClick.Invoke();
        return;
    }
    progress.gaveUp = true;
    engine::Debug::Log("Match: the backend found no opponent; the search closes and the race runs without a ghost");
    view->PressClose();
    MultiplayerReplaysLoader::GhostData.reset();
    MainJobRace::Enter();
}

void MainJobSearch::OnTrackSceneLoaded() {
    const auto& ghost = MultiplayerReplaysLoader::GhostData;
    if (ghost && ghost->OpponentInfo) {
        Progress().racedFoundGhost = true;
        engine::Debug::Log("Match: racing the found opponent " + ghost->OpponentInfo->Nickname + ", entry fee " +
                           std::to_string(MultiplayerReplaysLoader::EntryFeePaid) + " coins charged");
    } else {
        engine::Debug::Log("Match: racing without an opponent's ghost");
    }
}

bool MainJobSearch::RacedFoundGhost() {
    return Progress().racedFoundGhost;
}

void MainJobSearch::Reset() {
    Progress() = {};
}

}  // namespace mx::app
