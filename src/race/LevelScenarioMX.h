#pragma once
// The scenario of the timed disciplines (MX, SX, and a scene without a series): a prepare resets the
// scoring, a restart respawns the rider and runs the start sequence from the intro, and each frame moves
// that sequence on through banner, readiness, red and green light to the race.
#include "src/race/LevelScenarioDefault.h"

namespace mx {

class LevelScenarioMX : public LevelScenarioDefault {
public:
    LevelScenarioMX() = default;
    LevelScenarioMX(const LevelScenarioMX& other) = default;

    using LevelScenarioDefault::Init;
    void Init() override;
    void RestartRace() override;
    bool CheckSkipIntro() override;

    void ShowLevelInfoView();

    float _textDelay = 3.5f;
    float _startTextAwait = 3.5f;

    void Update() override;

private:
    void HideBanner() const;
};

}  // namespace mx
