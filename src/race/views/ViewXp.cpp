/*
 * Puts the race's total score on a text label. Start finds the label and the current level's score
 * controller and subscribes to it; a score event then copies TotalScore to the label as text, and
 * OnDestroy unsubscribes.
 */
#include "src/race/views/ViewXp.h"

#include "src/race/IRaceLevel.h"
#include "src/race/scoring/ScoreController.h"

namespace mx {

void ViewXp::Start() {
    if (!TextMPXp) TextMPXp = gameObject()->GetComponent<engine::SdfText>();
    IRaceLevel* level = IRaceLevel::Current();
    ScoreController* score = level != nullptr ? level->GetScoreController() : nullptr;
    if (score == nullptr) return;
    _score = score;
    engine::Ref<ViewXp> self(this);
    // The callback goes through Refs and tests both, so an empty view or controller just skips the
    // update.
    _listener = score->OnUpdateScoreController.Add([self] {
        ViewXp* view = self.Get();
        ScoreController* s = view != nullptr ? view->_score.Get() : nullptr;
        if (s != nullptr) view->UpdateScoreView(std::to_string(s->TotalScore));
    });
}

void ViewXp::OnDestroy() {
    if (ScoreController* score = _score.Get()) score->OnUpdateScoreController.Remove(_listener);
}

void ViewXp::UpdateScoreView(const std::string& text) {
    if (engine::SdfText* label = TextMPXp.Get()) label->set_text(text);
}

}  // namespace mx
