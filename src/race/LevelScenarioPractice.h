#pragma once
// The scenario of a practice series (any discipline) and of the special mode: one race against at most
// one ghost (the player's own best, or none). It restarts behind a crossfade, shows no start banner,
// starts without a ghost spawner, and plays the intro only at the very first start of the special mode.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/race/LevelScenarioDefault.h"

namespace mx {

class IsReadyToRace;

class LevelScenarioPractice : public LevelScenarioDefault {
public:
    LevelScenarioPractice();
    LevelScenarioPractice(const LevelScenarioPractice& other) = default;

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

    void RestartRacePractice();
    // The crossfade in over 0.3 s, the action, and 0.3 s later the fade out over 0.4 s.
    void Fade(std::function<void()> action);
    void UnFade();

    bool _isSkipIntroOnce = false;

    void Update() override;

private:
    engine::Routine FadeRoutine(std::function<void()> action);
};

}  // namespace mx
