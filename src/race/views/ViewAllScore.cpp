/*
 * Shows the score controller's jump, total and best scores and its trick list in text labels.
 * Start subscribes to the controller's two update events, and each handler reads the current
 * values from it. Any label may be missing without affecting the others.
 */
#include "src/race/views/ViewAllScore.h"

#include <string>

#include "src/race/IRaceLevel.h"
#include "src/race/scoring/ScoreController.h"

namespace mx {

void ViewAllScore::Start() {
    IRaceLevel* level = IRaceLevel::Current();
    ScoreController* score = level != nullptr ? level->GetScoreController() : nullptr;
    if (score == nullptr) return;
    // Kept so that OnDestroy unsubscribes from this same controller without asking the level
    // again.
    _score = score;
    score->OnUpdateTricksList.Add(this, &ViewAllScore::UpdateTricksList);
    score->OnUpdateScoreController.Add(this, &ViewAllScore::UpdateScoreContoller);
}

void ViewAllScore::OnDestroy() {
    if (ScoreController* score = _score.Get()) {
        score->OnUpdateTricksList.Remove(this, &ViewAllScore::UpdateTricksList);
        score->OnUpdateScoreController.Remove(this, &ViewAllScore::UpdateScoreContoller);
    }
}

void ViewAllScore::UpdateScoreContoller() {
    ScoreController* score = _score.Get();
    if (score == nullptr) return;
    const std::string jump = score->GetCompletedJumpScore();
    const std::string hold = score->GetCompletedJumpDuration();
    // With both texts empty the last jump stays on screen. If only one is empty both labels are
    // still written, so a jump of "120" with no hold clears the old hold time.
    if (!jump.empty() || !hold.empty()) {
        if (engine::Text* t = ScoreText.Get()) t->set_text(jump);
        if (engine::Text* t = TimeInTrick.Get()) t->set_text(hold);
    }
    if (engine::Text* t = TotalScoreText.Get()) t->set_text("SCORE: " + std::to_string(score->TotalScore));
    IRaceLevel* level = IRaceLevel::Current();
    // The high score is written only while the level has a PlayerCore.
    if (level != nullptr && level->PlayerCore() != nullptr) {
        if (engine::Text* t = BestScoreText.Get()) t->set_text("HIGH SCORE: " + std::to_string(score->BestScore));
    }
}

void ViewAllScore::UpdateTricksList() {
    ScoreController* score = _score.Get();
    engine::Text* label = TricksText.Get();
    if (score == nullptr || label == nullptr) return;
    const std::string tricks = score->GetStatsCompletedTricks();
    // An empty list leaves the previous tricks showing.
    if (!tricks.empty()) label->set_text(tricks);
}

}  // namespace mx
