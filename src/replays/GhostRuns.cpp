/*
 * Reads and clears the scores of the run a ghost is riding. Both public methods find the ghost's
 * ReplayPlayer, then its current decoded replay, and do nothing more when either is absent.
 */
#include "src/replays/GhostRuns.h"

#include "engine/core/GameObject.h"
#include "src/replays/ReplayPlayer.h"

namespace mx {

namespace {

// Returns a pointer into the player's own list, so a write through it changes the replay the ghost
// holds. With two replays, index 2 gives null, as do a negative index and a slot left empty.
Replay* Current(ReplayPlayer& player) {
    auto& replays = player.currentReplayData.DecodedReplays;
    const int i = player.curentReplayIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= replays.size() || !replays[static_cast<std::size_t>(i)]) return nullptr;
    return &*replays[static_cast<std::size_t>(i)];
}

}  // namespace

ReplayPlayer* GhostRuns::PlayerOf(engine::GameObject* ghost) {
    if (ghost == nullptr) return nullptr;
    if (auto* player = ghost->GetComponent<ReplayPlayer>()) return player;
    return ghost->GetComponentInChildren<ReplayPlayer>(true);
}

std::optional<GhostRun> GhostRuns::RunOf(engine::GameObject* ghost) {
    ReplayPlayer* player = PlayerOf(ghost);
    const Replay* replay = player != nullptr ? Current(*player) : nullptr;
    if (replay == nullptr) return std::nullopt;
    const ReplayObject& card = player->currentReplayData.ReplayObject;
    GhostRun run;
    run.ReplayTime = replay->ReplayTime;
    run.TotalScores = replay->TotalScores;
    run.TotalTricks = replay->TotalTricks;
    run.Flow = replay->Flow;
    run.Execution = replay->Execution;
    run.Style = replay->Style;
    run.Difficulty = replay->Difficulty;
    run.Variety = replay->Variety;
    run.Nickname = card.playerNickname.value_or("");
    run.Trophies = card.playerTrophies;
    run.PlayerRank = card.playerRank;
    return run;
}

void GhostRuns::ZeroScores(engine::GameObject* ghost) {
    ReplayPlayer* player = PlayerOf(ghost);
    Replay* replay = player != nullptr ? Current(*player) : nullptr;
    if (replay == nullptr) return;
    // ReplayTime is left as it was, so a RunOf after this returns zero scores with the original
    // time.
    replay->TotalScores = replay->TotalTricks = replay->Flow = replay->Execution = 0;
    replay->Style = replay->Difficulty = replay->Variety = 0;
}

}  // namespace mx
