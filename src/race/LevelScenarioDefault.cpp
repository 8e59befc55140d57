#include "src/race/LevelScenarioDefault.h"

namespace mx {

void LevelScenarioDefault::Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode) {
    _levelManager = levelManager;
    CurrentLevelDisciplineMode = currentLevelDisciplineMode;
    Init();
}

}  // namespace mx
