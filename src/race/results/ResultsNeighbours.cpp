/*
 * Gives the results code one place to ask about the series, division, ghosts, player and pictures.
 * The functions look their source up anew at each call and keep nothing, so they follow a change
 * of scene or service. When a source is absent they answer with an empty value, which callers must
 * be ready for.
 */
#include "src/race/results/ResultsNeighbours.h"

#include "engine/core/GameObject.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/IGhostRuns.h"
#include "src/race/results/IResultsDivisions.h"
#include "src/race/results/IRiderPortraits.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

std::shared_ptr<TrackLevelInfo> ResultsNeighbours::Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel() : nullptr;
}

// Empty without a series, without a division id on it, or without the divisions service; the id is
// dereferenced only after that check.
std::optional<ResultsDivision> ResultsNeighbours::DivisionOf(const TrackLevelInfo* series) {
    if (series == nullptr || !series->DivisionIdByDisciplines()) return std::nullopt;
    IResultsDivisions* divisions = AllServices::Container().Single<IResultsDivisions>();
    return divisions != nullptr ? divisions->Find(series->PlayMode(), *series->DivisionIdByDisciplines())
                                : std::nullopt;
}

// A scene with no start behaviour counts as not being a tutorial.
bool ResultsNeighbours::IsTutorialLevel() {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    return start != nullptr && start->IsTutorialLevel();
}

// No spawner gives an empty list, the same answer as a race without ghosts.
std::vector<engine::GameObject*> ResultsNeighbours::Ghosts() {
    IGhostSpawner* spawner = IGhostSpawner::Current();
    return spawner != nullptr ? spawner->SpawnedGhosts() : std::vector<engine::GameObject*>{};
}

// Empty also for a null ghost, so callers can loop over the ghosts and skip those without a run.
std::optional<GhostRun> ResultsNeighbours::RunOf(engine::GameObject* ghost) {
    IGhostRuns* runs = AllServices::Container().Single<IGhostRuns>();
    return runs != nullptr && ghost != nullptr ? runs->RunOf(ghost) : std::nullopt;
}

void ResultsNeighbours::ZeroScores(engine::GameObject* ghost) {
    if (IGhostRuns* runs = AllServices::Container().Single<IGhostRuns>(); runs != nullptr && ghost != nullptr)
        runs->ZeroScores(ghost);
}

std::string ResultsNeighbours::PlayerNickname() {
    return PrefsHelper::GetString(PrefsKeys::NicknameKey);
}

// Returns 0 both when the rating service is absent and when it has no rank for the player, so the
// two cannot be told apart here.
int ResultsNeighbours::PlayerLeague() {
    const IRatingSystem* leagues = AllServices::Container().Single<IRatingSystem>();
    const std::optional<int> rank = leagues != nullptr ? leagues->GetCurrentRank() : std::nullopt;
    return rank.value_or(0);
}

// Goes from manager to dictionary to league and gives null as soon as one link is absent. The raw
// pointers are used within this call only; the sprite is returned as a shared pointer.
std::shared_ptr<engine::Sprite> ResultsNeighbours::LeagueBadge(int rank) {
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    const Data::GameDictionary* dictionary = manager != nullptr ? manager->GameDictionary.get() : nullptr;
    const Data::LeagueInfo* league =
        dictionary != nullptr ? dictionary->GetLeagueInfo(static_cast<Rank>(rank)) : nullptr;
    return league != nullptr ? league->Sprite : nullptr;
}

// The flag picks the player's picture or the opponent's; the result may be null.
std::shared_ptr<engine::Texture2D> ResultsNeighbours::Avatar(bool isPlayer) {
    IRiderPortraits* portraits = AllServices::Container().Single<IRiderPortraits>();
    return portraits != nullptr ? portraits->Avatar(isPlayer) : nullptr;
}

}  // namespace mx
