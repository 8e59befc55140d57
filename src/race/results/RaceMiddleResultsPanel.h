#pragma once
// The panel between the races of a timed series: waits up to 30 s for the ghost to finish, shows the
// race's winner and the series' score for 3 s, then asks the level for the next race, once per showing.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/race/results/MiddleResultPanelState.h"

namespace mx {

class RaceMiddleResultsPanel : public engine::MonoBehaviour {
public:
    RaceMiddleResultsPanel() = default;
    RaceMiddleResultsPanel(const RaceMiddleResultsPanel&) = default;

    static constexpr float kAwaitSeconds = 30.0f;

    // The panel of the active scene, inactive ones included; null for none.
    static RaceMiddleResultsPanel* Instance();

    engine::Ref<engine::GameObject> AwaitGhostsTextsRootObject;
    engine::Ref<engine::Text> WaitGhostText;
    engine::Ref<engine::Text> WaitGhostTimer;
    engine::Ref<engine::GameObject> WinnerTextsRootObject;
    engine::Ref<engine::Text> WinnerTextNickname;
    engine::Ref<engine::Text> WinnerTextResult;
    engine::Ref<engine::Animator> _awaitGhostAnimator;
    engine::Ref<engine::Animator> _winnerAnimator;
    float _waitGhostHideDuration = 2.0f;
    float _winnerStateDuration = 3.0f;

    float _timeToSwitchState = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> FinishedGhosts;
    float _countdownTimer = kAwaitSeconds;
    MiddleResultPanelState _panelState = MiddleResultPanelState::None;
    bool _playerIsWinner = false;

    void ShowPanel(bool playerIsWinner);
    void GhostFinished(engine::GameObject* ghost);
    void NextRace();

    // The countdown as two-digit seconds, a colon and two-digit hundredths, clamped to 0..30 s.
    static std::string TimerText(float seconds);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ToHideAwait();
    std::string WinnerName() const;
    static void Show(const engine::Ref<engine::GameObject>& root, bool active);
    static void Play(const engine::Ref<engine::Animator>& animator, const char* state);

    static inline engine::Ref<RaceMiddleResultsPanel> _instance;
};

}  // namespace mx
