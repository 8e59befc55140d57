/*
 * Wires a scene's buttons to its panels and passes menu and popup requests to the whole matching
 * list, where each panel decides for itself whether to show or hide. Awake initialises the panels
 * first, because the start state may set them moving within the same call. Unset panel and button
 * references are skipped.
 */
#include "src/frame/ui/UIActionsHolder.h"

#include "engine/ui/Button.h"

namespace mx {

void UIActionsHolder::Awake() {
    _instance = this;
    for (const auto& panel : ViewStates) {
        if (UIChildMotion* p = panel.Get()) p->Init();
    }
    for (const auto& panel : Popups) {
        if (UIChildMotion* p = panel.Get()) p->Init();
    }
    for (const ViewStatesButtonsHolder& holder : StatesUIButtons) {
        engine::Button* button = holder.Button.Get();
        if (button == nullptr) continue;
        // Earlier listeners are dropped, so a button listed twice, even across the two lists,
        // keeps only its last binding.
        button->onClick.RemoveAllListeners();
        // Taken by value so that a later click does not depend on the list entry.
        const ViewState state = holder.CurrentViewState;
        button->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, state] { CallMenuState(state, false); }));
    }
    for (const PopupsButtonsHolder& holder : PopupsUIButtons) {
        engine::Button* button = holder.Button.Get();
        if (button == nullptr) continue;
        button->onClick.RemoveAllListeners();
        const PopupType popup = holder.CurrentPopupType;
        button->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, popup] { CallPopup(popup); }));
    }
    if (StartState != ViewState::None) CallMenuState(StartState, Immediately);
}

void UIActionsHolder::OnDestroy() {
    // A newer holder may already have taken the slot, and destroying the older one must not clear
    // it.
    if (_instance.Get() == this) _instance.Reset();
}

void UIActionsHolder::CallMenuState(ViewState state, bool immediately) {
    for (const auto& panel : ViewStates) {
        if (UIChildMotion* p = panel.Get()) p->ActiveByState(state, immediately);
    }
}

void UIActionsHolder::CallPopup(PopupType popup) {
    for (const auto& panel : Popups) {
        if (UIChildMotion* p = panel.Get()) p->ActivePopup(popup);
    }
}

void UIActionsHolder::HidePopup(PopupType popup) {
    for (const auto& panel : Popups) {
        UIChildMotion* p = panel.Get();
        if (p != nullptr && p->PopupType == popup) p->HidePanel();
    }
}

}  // namespace mx
