/*
 * Drives the pause between two races as a small state machine advanced by Update. ShowPanel picks
 * the entry state, either waiting for a ghost or going straight to the winner, and the two text
 * groups are switched only in Update. GhostFinished may come before or during the wait: an early
 * one is kept in FinishedGhosts and makes ShowPanel skip the wait, a later one cuts it short. The
 * flow ends in NextRace, which clears this state and hands control to the level.
 */
#include "src/race/results/RaceMiddleResultsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/ResultsNeighbours.h"

namespace mx {

// A held panel counts only while its scene name matches the active scene; otherwise the loaded
// panels are searched. The search includes inactive panels, whose Awake may not have registered
// them, and its hit is not stored in _instance.
RaceMiddleResultsPanel* RaceMiddleResultsPanel::Instance() {
    const std::string active = engine::SceneManager::GetActiveScene().name();
    if (RaceMiddleResultsPanel* held = _instance.Get(); held != nullptr && held->gameObject()->scene().name() == active)
        return held;
    for (RaceMiddleResultsPanel* panel : engine::Object::FindObjectsOfType<RaceMiddleResultsPanel>(true)) {
        if (panel->gameObject()->scene().name() == active) return panel;
    }
    return nullptr;
}

void RaceMiddleResultsPanel::Awake() {
    _instance = this;
}

void RaceMiddleResultsPanel::OnDestroy() {
    // Another panel may have registered since, so only this panel's own registration is dropped.
    if (_instance.Get() == this) _instance.Reset();
}

std::string RaceMiddleResultsPanel::TimerText(float seconds) {
    const float clamped = std::clamp(seconds, 0.0f, kAwaitSeconds);
    // The small nudge before the floor keeps a product that lands just under a whole hundredth
    // from losing it. For example 12.345 gives 1234 and then 12:34, and the upper clamp gives 3000
    // and then 30:00.
    const int hundredths = static_cast<int>(std::floor(clamped * 100.0f + 1e-3f));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (hundredths / 100) % 60, hundredths % 100);
    return buf;
}

void RaceMiddleResultsPanel::Show(const engine::Ref<engine::GameObject>& root, bool active) {
    if (engine::GameObject* o = root.Get()) o->SetActive(active);
}

void RaceMiddleResultsPanel::Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

void RaceMiddleResultsPanel::ShowPanel(bool playerIsWinner) {
    _playerIsWinner = playerIsWinner;
    if (UIActionsHolder* ui = UIActionsHolder::Instance())
        ui->CallMenuState(ViewState::MidleResultMultiplayerPanel_Game, false);
    const IRaceLevel* level = IRaceLevel::Current();
    const bool fmx = level != nullptr && level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX;
    // A race without a ghost has nobody to wait for.
    const bool noGhost = ResultsNeighbours::Ghosts().empty();
    // Three conditions skip the wait: a ghost has already finished, the discipline is FMX, or no
    // ghost was spawned.
    _panelState = !FinishedGhosts.empty() || fmx || noGhost ? MiddleResultPanelState::ShowWinner
                                                            : MiddleResultPanelState::ShowAwaitGhost;
}

void RaceMiddleResultsPanel::GhostFinished(engine::GameObject* ghost) {
    FinishedGhosts.emplace_back(ghost);
    // Outside the two waiting states the finish is only recorded, so a ghost arriving while the
    // panel hides or names the winner does not restart the hide.
    if (_panelState == MiddleResultPanelState::ShowAwaitGhost || _panelState == MiddleResultPanelState::IdleAwaitGhost)
        ToHideAwait();
}

void RaceMiddleResultsPanel::ToHideAwait() {
    _panelState = MiddleResultPanelState::HideAwaitGhost;
    _timeToSwitchState = engine::Time::time() + _waitGhostHideDuration;
    Play(_awaitGhostAnimator, "Hide");
}

std::string RaceMiddleResultsPanel::WinnerName() const {
    if (_playerIsWinner) return ResultsNeighbours::PlayerNickname();
    // A ghost that never reported its finish (the wait ran out) is still the race's winner: the first
    // spawned ghost's rider is named then.
    engine::GameObject* ghost = nullptr;
    // Takes the first finished ghost whose reference still resolves; an entry can come back null.
    for (const auto& finished : FinishedGhosts) {
        if ((ghost = finished.Get()) != nullptr) break;
    }
    if (ghost == nullptr) {
        const auto ghosts = ResultsNeighbours::Ghosts();
        if (!ghosts.empty()) ghost = ghosts.front();
    }
    const auto run = ResultsNeighbours::RunOf(ghost);
    const std::string name = run && !run->Nickname.empty() ? run->Nickname : std::string("Opponent");
    return name + " " + engine::LocalizationManager::GetTranslation("GameUI/Win");
}

void RaceMiddleResultsPanel::Update() {
    switch (_panelState) {
        case MiddleResultPanelState::None:
            break;
        case MiddleResultPanelState::ShowAwaitGhost:
            _countdownTimer = kAwaitSeconds;
            Show(AwaitGhostsTextsRootObject, true);
            Show(WinnerTextsRootObject, false);
            if (engine::Text* t = WaitGhostText.Get())
                t->set_text(engine::LocalizationManager::GetTranslation("GameUI/Wait2Player"));
            if (engine::Text* t = WaitGhostTimer.Get()) t->set_text(TimerText(_countdownTimer));
            Play(_awaitGhostAnimator, "Show");
            _panelState = MiddleResultPanelState::IdleAwaitGhost;
            break;
        case MiddleResultPanelState::IdleAwaitGhost:
            // The countdown subtracts unscaled time, while the hide and winner delays compare
            // against Time::time. Once it falls below zero the panel hides just as if a ghost had
            // finished.
            if (_countdownTimer >= 0.0f) {
                if (engine::Text* t = WaitGhostTimer.Get()) t->set_text(TimerText(_countdownTimer));
                _countdownTimer -= engine::Time::unscaledDeltaTime();
            } else {
                ToHideAwait();
            }
            break;
        case MiddleResultPanelState::HideAwaitGhost:
            if (engine::Time::time() > _timeToSwitchState) _panelState = MiddleResultPanelState::ShowWinner;
            break;
        case MiddleResultPanelState::ShowWinner: {
            Show(AwaitGhostsTextsRootObject, false);
            Show(WinnerTextsRootObject, true);
            Play(_winnerAnimator, "ShowWinner");
            const std::string winner = WinnerName();
            if (engine::Text* t = WinnerTextNickname.Get()) t->set_text(winner);
            // Read when the winner appears, after the MX results have stored this race's outcome.
            // Two player wins against one ghost win show as 2/1.
            const auto series = ResultsNeighbours::Series();
            const std::string score =
                series ? std::to_string(series->RacingWins()) + "/" + std::to_string(series->GhostRacingWins())
                       : std::string("0/0");
            if (engine::Text* t = WinnerTextResult.Get()) t->set_text(score);
            engine::Debug::Log(std::string("Middle results: ") + (_playerIsWinner ? "the player" : "the opponent") +
                               " won, " + score);
            // Leaving ShowWinner in the same Update keeps the animation, the texts and the log
            // line to one time per showing.
            _panelState = MiddleResultPanelState::IdleWinner;
            _timeToSwitchState = engine::Time::time() + _winnerStateDuration;
            break;
        }
        case MiddleResultPanelState::IdleWinner:
            if (engine::Time::time() >= _timeToSwitchState) _panelState = MiddleResultPanelState::StartNextRound;
            break;
        case MiddleResultPanelState::StartNextRound:
            Show(AwaitGhostsTextsRootObject, false);
            Show(WinnerTextsRootObject, false);
            NextRace();
            break;
    }
}

void RaceMiddleResultsPanel::NextRace() {
    FinishedGhosts.clear();
    _countdownTimer = kAwaitSeconds;
    // Set before the level is called, so the next Update does not ask for another race and a state
    // set during that call is not overwritten.
    _panelState = MiddleResultPanelState::None;
    if (IRaceLevel* level = IRaceLevel::Current()) level->NextRace();
}

}  // namespace mx
