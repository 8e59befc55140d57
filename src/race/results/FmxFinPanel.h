#pragma once
// The FMX round panel: after the first run of a round it records that rider's values and goes straight
// on; after the second it shows both riders' judged criteria and the round score for up to 10 s. Continue
// (the button or the countdown) fades the screen and asks the level for the next race, once per showing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/race/results/FmxResultRiderPanel.h"
#include "src/race/results/FmxWinResult.h"

namespace mx {

class FmxFinPanel : public engine::MonoBehaviour {
public:
    FmxFinPanel();
    FmxFinPanel(const FmxFinPanel&) = default;

    static constexpr float kCountdownSeconds = 10.0f;

    engine::Ref<FmxResultRiderPanel> _playerPanel;
    engine::Ref<FmxResultRiderPanel> _ghostPanel;
    engine::Ref<engine::GameObject> _turnPanel;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Text> _continueTimer;
    engine::Ref<engine::Text> _turnInfo;
    float _countdownTimer = -1.0f;
    bool _firstShow = true;
    std::string _ghostNick;
    // Continue acts once per showing: a second tap during the fade asks for nothing more.
    bool _continueArmed = false;

    void ShowPanel(const FmxWinResult& player, const FmxWinResult& ghost);
    void OnContinueClick();
    void HidePanel();
    void UnFade();

    // The round score line: "Draw!" above it on equal wins above 0.
    static std::string TurnText(int racingWins, int ghostRacingWins);

    void Awake() override;
    void Update() override;

private:
    engine::Routine FadeToNextRace();
};

}  // namespace mx
