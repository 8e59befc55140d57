#pragma once
// What the race results read of their neighbours: the series of the scene, its division, the ghosts and
// their runs, the riders' names, pictures and league badges. Every lookup copes with a missing
// neighbour (a debug scene, a test scene): nothing, null or a default.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/race/results/GhostRun.h"
#include "src/race/results/ResultsDivision.h"

namespace engine {
class GameObject;
class Sprite;
class Texture2D;
}  // namespace engine

namespace mx {

class TrackLevelInfo;

class ResultsNeighbours {
public:
    ResultsNeighbours() = delete;

    // The series the scene loader holds for this track scene; null for none.
    static std::shared_ptr<TrackLevelInfo> Series();
    // The series' division; nothing without a series, a division key or an economy record.
    static std::optional<ResultsDivision> DivisionOf(const TrackLevelInfo* series);
    static bool IsTutorialLevel();
    // The ghost spawner's ghosts; empty without a spawner.
    static std::vector<engine::GameObject*> Ghosts();
    static std::optional<GhostRun> RunOf(engine::GameObject* ghost);
    static void ZeroScores(engine::GameObject* ghost);
    // The stored nickname ("newNickname").
    static std::string PlayerNickname();
    // The player's current league; 0 (the lowest) when the leagues do not answer.
    static int PlayerLeague();
    // The badge of the first league record with the rank; null when the dictionary has none.
    static std::shared_ptr<engine::Sprite> LeagueBadge(int rank);
    static std::shared_ptr<engine::Texture2D> Avatar(bool isPlayer);
};

}  // namespace mx
