#pragma once
// The scenario of the timed disciplines (MX, SX, and a scene without a series): a prepare resets the
// scoring, a restart respawns the rider and runs the start sequence from the intro, and each frame moves
// that sequence on through banner, readiness, red and green light to the race.
#include <string>

#include "engine/core/Ref.h"
#include "src/race/LevelScenarioDefault.h"

namespace mx {

class InitialRaceBehaviour;
class IsReadyToRace;
class TrackLevelInfo;

class LevelScenarioMX : public LevelScenarioDefault {
public:
    LevelScenarioMX() = default;
    LevelScenarioMX(const LevelScenarioMX& other) = default;

    using LevelScenarioDefault::Init;
    void Init() override;
    void FirstSpawn() override;
    void PrepareRace() override;
    void StartRace() override;
    void RestartRace() override;
    void GetInput() override {}
    void RespawnPlayer() override;
    bool CheckSpawnGhost() override { return true; }
    bool CheckSkipIntro() override;
    bool CheckStartRec() override { return true; }
    void GhostFinished(engine::GameObject* ghostPlayer) override;
    void NextRace() override;

    void FinishPrepareNextRace();
    void ShowLevelInfoView();

    float _textDelay = 3.5f;
    float _startTextAwait = 3.5f;

    void Update() override;

private:
    std::string Discipline() const;
    static TrackLevelInfo* Series();
    void HideBanner() const;
};

}  // namespace mx
