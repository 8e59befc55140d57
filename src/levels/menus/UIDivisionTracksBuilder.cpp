/*
 * Fills a panel with track buttons cloned from an inactive mouldset, kept in _instances so that
 * the next build can destroy them. Each build clears the old buttons, clones one per matching
 * level, hands it to its track component and then rewires the back button.
 */
#include "src/levels/menus/UIDivisionTracksBuilder.h"

#include "engine/core/Transform.h"
#include "src/levels/Division.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/levels/menus/UISetupPracticeTrackObject.h"

namespace mx {

void UIDivisionTracksBuilder::Awake() {
    if (engine::GameObject* mouldset = _buttonMouldset.Get()) mouldset->SetActive(false);
}

void UIDivisionTracksBuilder::BuildDivisionPracticeTracksPanel(PlayMode playMode,
                                                               const std::shared_ptr<Division>& division,
                                                               bool isEarlyAccess) {
    for (const auto& button : _instances) {
        if (engine::GameObject* go = button.Get()) engine::Object::Destroy(go);
    }
    _instances.clear();
    // With a null division the panel ends up empty and the back button keeps its earlier listener.
    if (!division) return;
    engine::GameObject* mouldset = _buttonMouldset.Get();
    if (mouldset != nullptr) {
        for (const GameLevel& level : division->Levels()) {
            // For example, an early-access panel skips a level whose practice-only flag is false,
            // and the ordinary practice panel skips one whose flag is true.
            if (level.IsOnlyPracticeAccess() != isEarlyAccess) continue;
            engine::GameObject* copy = engine::Object::Instantiate(mouldset, mouldset->transform()->parent());
            copy->SetActive(true);
            _instances.emplace_back(copy);
            if (auto* track = copy->GetComponent<UISetupPracticeTrackObject>()) track->Setup(playMode, division, level);
        }
    }
    engine::Button* back = _backButton.Get();
    if (back == nullptr) return;
    back->onClick.RemoveAllListeners();
    const LevelDisciplineMode discipline = division->Discipline();
    // The discipline and flag are captured by value, so the click does not need the division. The
    // target panel is rebuilt before the menu switches to it.
    back->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, discipline, isEarlyAccess] {
        UIDivisionsBuilder* builder = isEarlyAccess ? _earlyAccessBuilder.Get() : _practiceBuilder.Get();
        if (builder != nullptr) builder->BuildMultiplayerDivisionsPanel({discipline, true, isEarlyAccess});
        LevelMenus::SwitchMenu(isEarlyAccess ? ViewState::DivisionsEarlyAccess : ViewState::DivisionsPractice);
    }));
}

}  // namespace mx
