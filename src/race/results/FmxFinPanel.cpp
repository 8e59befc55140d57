/*
 * Shows the state of an FMX round and leads on to the next race. ShowPanel fills both rider panels
 * from the results and the series' race number, then either continues at once or starts a
 * countdown that Update runs down. Button, countdown and direct path all meet in OnContinueClick,
 * where _continueArmed lets one of them start the fade. The coroutine then fades, asks the level
 * for the next race and schedules the unfade.
 */
#include "src/race/results/FmxFinPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "src/content/ISceneCrossfade.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/IFmxTurn.h"
#include "src/race/results/ResultsNeighbours.h"

namespace mx {

namespace {

constexpr float kFadeIn = 0.3f;
constexpr float kFadeOut = 0.4f;

// Searches the scene's behaviours by cast, as the interface is implemented by some behaviour
// unknown here. The result is null when none does, and callers then skip the fade.
ISceneCrossfade* Crossfade() {
    for (engine::MonoBehaviour* b : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(b)) return crossfade;
    }
    return nullptr;
}

bool PlayerTurn() {
    for (engine::MonoBehaviour* b : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (const auto* turn = dynamic_cast<const IFmxTurn*>(b)) return turn->IsPlayerTurn();
    }
    // With no turn component present, the run counts as the player's.
    return true;
}

}  // namespace

FmxFinPanel::FmxFinPanel() {
    // The name must match the one FadeToNextRace passes to Invoke.
    RegisterMethod("UnFade", &FmxFinPanel::UnFade);
}

void FmxFinPanel::Awake() {
    if (engine::Button* b = _continueButton.Get()) {
        // The click handler holds a Ref rather than a bare this, so a click after the panel is
        // gone does nothing.
        engine::Ref<FmxFinPanel> self(this);
        b->onClick.Add([self] {
            if (FmxFinPanel* p = self.Get()) p->OnContinueClick();
        });
    }
}

std::string FmxFinPanel::TurnText(int racingWins, int ghostRacingWins) {
    const std::string score = std::to_string(racingWins) + " - " + std::to_string(ghostRacingWins);
    // 1 and 1 give "Draw!" above "1 - 1", but 0 and 0 give just "0 - 0".
    return racingWins > 0 && racingWins == ghostRacingWins ? "Draw!\n" + score : score;
}

void FmxFinPanel::ShowPanel(const FmxWinResult& player, const FmxWinResult& ghost) {
    FmxResultRiderPanel* mine = _playerPanel.Get();
    FmxResultRiderPanel* theirs = _ghostPanel.Get();
    // Name, trophies and picture are filled on the first showing only; later calls refresh the run
    // values.
    if (_firstShow) {
        _firstShow = false;
        if (mine != nullptr) mine->FillGeneralPanelData(player);
        if (theirs != nullptr) theirs->FillGeneralPanelData(ghost);
        _ghostNick = ghost.Name;
    }
    const bool playerRode = PlayerTurn();
    // The rider who has not just ridden is marked as next.
    if (mine != nullptr) mine->SetNextInfoActive(!playerRode);
    if (theirs != nullptr) theirs->SetNextInfoActive(playerRode);
    if (engine::Text* t = _turnInfo.Get()) t->set_text("");
    // Must be set before the odd-race branch, since OnContinueClick returns early while unarmed.
    _continueArmed = true;
    const auto series = ResultsNeighbours::Series();
    const int race = series ? series->CurrentRacing() : 1;
    // Races 1, 3 and 5 open a round. Only the rider who rode gets a check and values, the other
    // side is reset, and no countdown starts.
    if (race % 2 == 1) {
        if (mine != nullptr) {
            mine->SetCheckActive(playerRode);
            mine->ResetHelms();
            if (playerRode) mine->FillScorePanelData(player);
        }
        if (theirs != nullptr) {
            theirs->SetCheckActive(!playerRode);
            theirs->ResetHelms();
            if (!playerRode) theirs->FillScorePanelData(ghost);
        }
        OnContinueClick();
        return;
    }
    if (engine::Text* t = _turnInfo.Get())
        t->set_text(TurnText(series ? series->RacingWins() : 0, series ? series->GhostRacingWins() : 0));
    if (mine != nullptr) {
        mine->SetCheckActive(true);
        mine->FillPanelData(player);
    }
    if (theirs != nullptr) {
        theirs->SetCheckActive(true);
        theirs->FillPanelData(ghost);
    }
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::FmxFinPanel, false);
    _countdownTimer = kCountdownSeconds;
}

void FmxFinPanel::Update() {
    if (_countdownTimer <= 0.0f) return;
    // Unscaled time keeps the countdown running even when game time is slowed or paused.
    _countdownTimer -= engine::Time::unscaledDeltaTime();
    if (engine::Text* t = _continueTimer.Get()) {
        // Rounded down, so 9.4 shows 9; the clamp keeps the last frame from showing a negative
        // number.
        const int seconds = static_cast<int>(std::floor(std::max(0.0f, _countdownTimer)));
        t->set_text(engine::LocalizationManager::GetTranslation("GameUI/Continue") + "\n" + std::to_string(seconds));
    }
    if (_countdownTimer <= 0.0f) OnContinueClick();
}

void FmxFinPanel::OnContinueClick() {
    // Stops the countdown first, so Update does not call again after a button click.
    _countdownTimer = -1.0f;
    if (!_continueArmed) return;
    _continueArmed = false;
    StartCoroutine(FadeToNextRace());
}

engine::Routine FmxFinPanel::FadeToNextRace() {
    if (ISceneCrossfade* crossfade = Crossfade()) crossfade->Fade(kFadeIn, {});
    // The next race is requested only after the fade-in time has passed.
    co_await engine::WaitForSeconds(kFadeIn);
    if (IRaceLevel* level = IRaceLevel::Current()) level->NextRace();
    // Scheduled even without a level, so the screen does not stay faded.
    Invoke("UnFade", kFadeOut);
}

void FmxFinPanel::UnFade() {
    if (ISceneCrossfade* crossfade = Crossfade()) crossfade->UnFade(kFadeOut, {});
}

void FmxFinPanel::HidePanel() {
    if (engine::GameObject* p = _turnPanel.Get()) p->SetActive(false);
}

}  // namespace mx
