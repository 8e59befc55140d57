/*
 * Opens the leaderboard popup with the division as its argument. With no popup controller or a
 * null division the call does nothing, and the caller is not told.
 */
#include "app/root/bind/LeaderboardPopupDivisions.h"

#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupType.h"
#include "src/social/leaderboards/Leaderboard.h"

namespace mx::root {

void LeaderboardPopupDivisions::Show(const std::shared_ptr<Division>& division) {
    auto* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr || !division) return;
    popups->ShowPopup(PopupInfo<Leaderboard>(popups->GetPopupByType(PopupType::Leaderboard), false), division);
}

}  // namespace mx::root
