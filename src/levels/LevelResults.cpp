// The level manager's stored results of a finished race: the last and best score, time and trick count
// of the active scene.
#include "engine/core/SceneManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/LevelManager.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"

namespace mx {

void LevelManager::CalculateResults() {
    // An FMX run whose countdown ran out keeps what was stored.
    if (CheckTimeUp()) return;
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    ScoreController* score = GetScoreController();
    const int total = score != nullptr ? score->TotalScore : 0;
    const int tricks = score != nullptr ? score->TotalCounterRace() : 0;

    PrefsHelper::SetInt(scene + "_LastScore", total);
    const std::string bestScore = scene + "_BestScore";
    if (!PrefsHelper::HasKey(bestScore) || PrefsHelper::GetInt(bestScore) < total) {
        PrefsHelper::SetInt(bestScore, total);
        OnNewLevelBestScore.Invoke();
    }
    if (const GameTimer* clock = Clock()) {
        const float time = clock->CurrentTime();
        PrefsHelper::SetFloat(scene + "_LastTime", time);
        const std::string bestTime = scene + "_BestTime";
        if (!PrefsHelper::HasKey(bestTime) || time < PrefsHelper::GetFloat(bestTime)) {
            PrefsHelper::SetFloat(bestTime, time);
            OnNewLevelBestTime.Invoke();
        }
    }
    PrefsHelper::SetInt(scene + "_LastTricksCount", tricks);
    const std::string bestTricks = scene + "_BestTricksCount";
    if (!PrefsHelper::HasKey(bestTricks) || PrefsHelper::GetInt(bestTricks) < tricks) {
        PrefsHelper::SetInt(bestTricks, tricks);
        OnNewLevelBestTricksCount.Invoke();
    }
}

}  // namespace mx
