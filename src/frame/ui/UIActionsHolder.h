#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/PopupsButtonsHolder.h"
#include "src/frame/ui/UIChildMotion.h"
#include "src/frame/ui/ViewState.h"
#include "src/frame/ui/ViewStatesButtonsHolder.h"

namespace mx {

// The panel switch of one scene: menu panels by ViewState, popup panels by PopupType.
//
// Usage:  if (auto* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::PlayPanel_Game, false);
class UIActionsHolder : public engine::MonoBehaviour {
public:
    UIActionsHolder() = default;
    UIActionsHolder(const UIActionsHolder&) = default;

    // The holder that woke last, while it exists: empty once its scene (or the holder) is destroyed, so a
    // caller never reaches the previous scene's panels.
    static UIActionsHolder* Instance() { return _instance.Get(); }

    bool inited = false;
    std::vector<engine::Ref<UIChildMotion>> ViewStates;  // the menu panels
    std::vector<engine::Ref<UIChildMotion>> Popups;      // the popup panels
    ViewState StartState = ViewState::None;              // shown when the scene starts; None shows nothing
    bool Immediately = false;
    std::vector<ViewStatesButtonsHolder> StatesUIButtons;
    std::vector<PopupsButtonsHolder> PopupsUIButtons;

    void Awake() override;
    void OnDestroy() override;

    // Shows the menu panel of the state and hides every other menu panel, animated unless immediately.
    void CallMenuState(ViewState state, bool immediately);
    // Shows the popup panel of the id (unless it is showing already) and hides every other popup panel.
    void CallPopup(PopupType popup);
    // Hides the popup panels of the id.
    void HidePopup(PopupType popup);

private:
    static inline engine::Ref<UIActionsHolder> _instance;
};

}  // namespace mx
