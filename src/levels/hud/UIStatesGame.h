#pragma once
// Button targets of the level scene that switch its panels: the results and the leaderboard.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class UIStatesGame : public engine::MonoBehaviour {
public:
    void ShowResults();
    void ShowLeaderboard();
};

}  // namespace mx
