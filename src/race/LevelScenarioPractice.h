#pragma once
// The scenario of a practice series (any discipline) and of the special mode: one race against at most
// one ghost (the player's own best, or none). It restarts behind a crossfade, shows no start banner,
// starts without a ghost spawner, and plays the intro only at the very first start of the special mode.
#include "src/race/LevelScenarioDefault.h"

namespace mx {

class LevelScenarioPractice : public LevelScenarioDefault {
public:
    LevelScenarioPractice() = default;
    LevelScenarioPractice(const LevelScenarioPractice& other) = default;

    using LevelScenarioDefault::Init;
    void Init() override;
    void RestartRace() override;
    bool CheckSkipIntro() override;

    void RestartRacePractice();

    bool _isSkipIntroOnce = false;

    void Update() override;

protected:
    // A practice is one race: there is no sudden death to build.
    bool HasSuddenDeath() const override { return false; }
};

}  // namespace mx
