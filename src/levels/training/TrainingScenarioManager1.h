#pragma once
// The FMX training scene's loop around the level manager's races: the player chooses a ramp (the
// standard or the superkick line), may switch to that ramp's dirt line, starts, rides, sees the
// result panel 1.5 s after the finish, and restarts on the same line or goes back to the choice.
// Choosing a line moves the scene's start and end objects onto it. The first race preparation of a
// visit charges the FMX practice fuel once, whether the account had enough or not. While the player
// chooses, the riding input stays closed. The scenery camera frames the chosen ramp and glides onto the
// rider at the start.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "src/frame/buttons/AnimationButton.h"
#include "src/levels/IRampCamera.h"
#include "src/levels/tutorial/TutorialObjects.h"
#include "src/race/finish/RaceLine.h"

namespace mx {

class TrainingScenarioManager1 : public engine::MonoBehaviour {
public:
    TrainingScenarioManager1() = default;
    TrainingScenarioManager1(const TrainingScenarioManager1&) = default;

    std::vector<RaceLine> RaceLines;
    int DirtRaceLineOffset = 2;
    int currentRaceLine = 0;
    bool isLineSelected = false;
    TutorialObjectList ShowWhenSelectLine;
    TutorialObjectList HideWhenSelectLine;
    TutorialObjectList MovedStartObjects;
    TutorialObjectList MovedEndObjects;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<AnimationButton> animBtn;
    // The ramps' scenery camera, handed in by the composition root; none in a scene without cameras.
    std::shared_ptr<IRampCamera> _cameraMotion;
    engine::Ref<engine::Button> StandartBtn, SuperkickBtn, StartBtn, ToDirtBtn, RestartBtn, RestartTrainingBtn;
    bool _isWaitFinPanel = false;
    bool _isFuelDecreased = false;

    void RestartTraining();
    engine::Routine EndSelectLine();
    void MovePlayerToRaceLine(int line);
    void TryDirt();
    engine::Routine ShowFinishPanel();
    static void SetActive(const TutorialObjectList& objects, bool active) { SetActiveAll(objects, active); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRaceFinished();
    void OnPrepareRace();
    void OnStandart();
    void OnSuperkick();
    void OnStart() { StartCoroutine(EndSelectLine()); }
    void OnToDirt();
    void OnRestart();
    void OnRestartTraining();
    void SetCameraCoreLocation();
    void Wire(engine::Button* button, void (TrainingScenarioManager1::*handler)());
    bool _listening = false;
};

}  // namespace mx
