/*
 * Adds its click handler to the Button on the same object in Start; each click picks the popup by
 * _allRanks, so the flag may change between clicks.
 */
#include "src/social/leagues/ShowRankButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void ShowRankButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(this, &ShowRankButton::OnClick);
}

void ShowRankButton::OnClick() {
    RatingSystem* rating = RatingSystem::Instance();
    if (rating == nullptr) return;
    if (_allRanks) {
        rating->ShowAllRankingsPopup();
    } else {
        rating->ShowRankingLeaderBoardPopup();
    }
}

}  // namespace mx
