#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/economy/PlayMode.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

class Division;
class UIDivisionTracksBuilder;
class UIDivisionsBuilder;

// The menu scene's level panels, for the ways back from a track scene and for the discipline buttons:
// the race divisions panel, the practice and early-access panels and the practice tracks panel.
// Instance() is the one that woke last while it exists. Main thread only.
class LevelMenus : public engine::MonoBehaviour {
public:
    LevelMenus() = default;
    LevelMenus(const LevelMenus&) = default;

    static LevelMenus* Instance() { return _instance.Get(); }

    engine::Ref<UIDivisionsBuilder> RaceDivisions;
    engine::Ref<UIDivisionsBuilder> PracticeDivisions;
    engine::Ref<UIDivisionsBuilder> EarlyAccessDivisions;
    engine::Ref<UIDivisionTracksBuilder> TracksBuilder;
    // The main menu's discipline buttons, indexed by discipline number, each opening its divisions panel;
    // the practice menu's FMX button, which opens the FMX practice (with the foam pit).
    std::vector<engine::Ref<engine::Button>> DisciplineButtons;
    engine::Ref<engine::Button> FmxPracticeButton;

    // A discipline button: the discipline's race divisions panel, built anew and shown.
    void OpenDivisions(LevelDisciplineMode discipline);
    // The practice divisions panel of the discipline.
    void OpenPracticeDivisions(LevelDisciplineMode discipline);
    // The practice tracks of a division, built anew and shown.
    void OpenPracticeTracks(PlayMode playMode, const std::shared_ptr<Division>& division, bool isEarlyAccess);

    // Through the scene's panel switch; nothing without one.
    static void SwitchMenu(ViewState state);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<LevelMenus> _instance;
};

}  // namespace mx
