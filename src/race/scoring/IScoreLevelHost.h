#pragma once
// What the scoring setup needs of the level that spawns the rider: the scoring, the level's trick
// targets at the time of asking, and a listener for every spawned vehicle.
#include <functional>

namespace mx {

class IInstanceCore;
class ILevelTargetsPass;
class ScoreController;

class IScoreLevelHost {
public:
    virtual ~IScoreLevelHost() = default;
    virtual ScoreController* GetScoreController() = 0;
    virtual ILevelTargetsPass* LevelTargets() = 0;
    virtual void AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> listener) = 0;
};

}  // namespace mx
