/*
 * Polls the opponent search and answers its failures. Enter marks the run as entered, and from
 * then on Update looks for a search popup with its error view up, retries it, and at last gives up
 * and enters the race itself. One shared progress record carries this between calls, so a second
 * pass needs Reset first: a leftover gaveUp would keep Update idle.
 */
#include "app/game/MainJobSearch.h"

#include <string>

#include "app/game/MainJobDivisionCard.h"
#include "app/game/MainJobRace.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/search/FindOpponentCorousel.h"

namespace mx::app {

namespace {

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
    // Through the first division's card, tapped as a player would: the card hands its series to the
    // menus' match flow.
    Progress().entered = true;
    return MainJobDivisionCard::Enter();
}

void MainJobSearch::Update() {
    SearchProgress& progress = Progress();
    if (!progress.entered || progress.gaveUp) return;
    auto* view = engine::Object::FindObjectOfType<FindOpponentCorousel>();
    if (view == nullptr || !view->ErrorShown()) return;
    // Each Update that sees the error view uses up one retry: the first two raise retries to 1 and
    // 2, the third falls through to giving up.
    if (progress.retries < kRetries) {
        ++progress.retries;
        engine::Debug::Log("Match: no opponent found; retry " + std::to_string(progress.retries));
        if (engine::Button* retry = view->tryAgain.Get()) retry->onClick.Invoke();
        return;
    }
    progress.gaveUp = true;
    engine::Debug::Log("Match: the backend found no opponent; the search closes and the race runs without a ghost");
    view->PressClose();
    // OnTrackSceneLoaded reads this same static, so clearing it before the race is entered makes
    // that method take its no-ghost branch.
    MultiplayerReplaysLoader::GhostData.reset();
    MainJobRace::Enter();
}

void MainJobSearch::OnTrackSceneLoaded() {
    const auto& ghost = MultiplayerReplaysLoader::GhostData;
    if (ghost && ghost->OpponentInfo) {
        // Set nowhere else, so RacedFoundGhost stays false until a track scene loads with both
        // ghost data and opponent info.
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
