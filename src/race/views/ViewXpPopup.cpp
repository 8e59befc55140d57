/*
 * Flashes the current jump's trick list for as long as its score keeps changing. The tricks
 * listener only stores the text; the score listener writes it to the label, and a changed
 * non-empty score reactivates the object and moves the hide time forward. Update compares that
 * time with the clock and hides the object again. The listeners stay subscribed while the object
 * is inactive, which is how a hidden popup comes back.
 */
#include "src/race/views/ViewXpPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/race/IRaceLevel.h"
#include "src/race/scoring/ScoreController.h"

namespace mx {

void ViewXpPopup::Start() {
    if (!TextMPXp) TextMPXp = gameObject()->GetComponentInChildren<engine::SdfText>(true);
    // A hide time already set means the popup was shown before Start ran, so it is left on.
    if (TextMPXp && _time < 0.0f) gameObject()->SetActive(false);

    IRaceLevel* level = IRaceLevel::Current();
    ScoreController* score = level != nullptr ? level->GetScoreController() : nullptr;
    if (score == nullptr) return;
    _score = score;
    // Freestyle levels always show the jump's tricks; elsewhere the scene decides.
    if (level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX) IsActive = true;
    engine::Ref<ViewXpPopup> self(this);
    _tricksListener = score->OnUpdateTricksList.Add([self] {
        ViewXpPopup* popup = self.Get();
        ScoreController* s = popup != nullptr ? popup->_score.Get() : nullptr;
        if (s != nullptr) popup->UpdateTricksList(s->GetStatsCompletedTricks());
    });
    _scoreListener = score->OnUpdateScoreController.Add([self] {
        ViewXpPopup* popup = self.Get();
        ScoreController* s = popup != nullptr ? popup->_score.Get() : nullptr;
        if (s != nullptr) popup->UpdateScoreContoller(s->GetCompletedJumpScore());
    });
}

void ViewXpPopup::OnDestroy() {
    if (ScoreController* score = _score.Get()) {
        score->OnUpdateTricksList.Remove(_tricksListener);
        score->OnUpdateScoreController.Remove(_scoreListener);
    }
}

void ViewXpPopup::UpdateScoreContoller(const std::string& score) {
    engine::SdfText* label = TextMPXp.Get();
    if (label == nullptr || !IsActive) return;
    if (!score.empty()) label->set_text(tricks);
    if (score != oldScoore) {
        if (!score.empty()) {
            _time = engine::Time::time() + _hideDelay;
            gameObject()->SetActive(true);
        }
        // The empty score is stored too: the sequence "120", "", "120" counts as a new change, so
        // a second jump with an equal score shows the popup again.
        oldScoore = score;
    }
}

void ViewXpPopup::Update() {
    const float now = engine::Time::time();
    if (_time < now || !gameObject()->activeInHierarchy()) Hide();
}

void ViewXpPopup::Hide() {
    _time = -1.0f;
    gameObject()->SetActive(false);
}

}  // namespace mx
