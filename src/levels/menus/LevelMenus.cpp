/*
 * Opens the level panels in two steps: the builder fills the panel, then the menu switches to it,
 * so the content is ready when it appears. A missing builder skips the first step only.
 */
#include "src/levels/menus/LevelMenus.h"

#include "src/frame/ui/UIActionsHolder.h"
#include "src/levels/menus/UIDivisionTracksBuilder.h"
#include "src/levels/menus/UIDivisionsBuilder.h"

namespace mx {

void LevelMenus::Awake() {
    _instance = this;
}

void LevelMenus::OnDestroy() {
    // Only the current instance clears the reference: an older one destroyed after a newer one
    // woke leaves the newer in place.
    if (_instance.Get() == this) _instance.Reset();
}

void LevelMenus::OpenDivisions(LevelDisciplineMode discipline) {
    // The braces fill Discipline, IsPractice and IsEarlyAccess, in that order.
    if (UIDivisionsBuilder* builder = RaceDivisions.Get())
        builder->BuildMultiplayerDivisionsPanel({discipline, false, false});
    SwitchMenu(ViewState::Divisions);
}

void LevelMenus::OpenPracticeDivisions(LevelDisciplineMode discipline) {
    if (UIDivisionsBuilder* builder = PracticeDivisions.Get())
        builder->BuildMultiplayerDivisionsPanel({discipline, true, false});
    SwitchMenu(ViewState::DivisionsPractice);
}

void LevelMenus::OpenPracticeTracks(PlayMode playMode, const std::shared_ptr<Division>& division, bool isEarlyAccess) {
    if (UIDivisionTracksBuilder* tracks = TracksBuilder.Get())
        tracks->BuildDivisionPracticeTracksPanel(playMode, division, isEarlyAccess);
    SwitchMenu(ViewState::TracksPractice);
}

void LevelMenus::SwitchMenu(ViewState state) {
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(state, false);
}

}  // namespace mx
