/*
 * Shares one blur image among the menu panels and popups by moving it in the sibling order and
 * fading it. Init subscribes to the show and hide events of each UIChildMotion; the handlers set
 * targetAlpha and the position, and Update moves the alpha towards that target. LatestActivePanel
 * remembers the last menu panel shown, so the blur can go back to it when popups close.
 */
#include "src/frame/panels/SharedBlurPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/frame/QuorExt.h"

namespace mx {

void SharedBlurPanel::Awake() {
    Init();
}

void SharedBlurPanel::Init() {
    if (Inited) return;
    // The handlers call Init again, and without this flag each call would subscribe them once
    // more. Motions created after the first scan are not subscribed.
    Inited = true;
    targetAlpha = 0.0f;
    AllPanels.clear();
    AllMenuPanels.clear();
    AllPopupPanels.clear();
    for (UIChildMotion* panel : engine::Object::FindObjectsOfType<UIChildMotion>(true)) {
        AllPanels.emplace_back(panel);
        panel->HidePanelCalled.Add(
            engine::Delegate<void(UIChildMotion*)>::Lambda(this, [this](UIChildMotion* p) { HidePanelCalled(p); }));
        panel->ShowPanelCalled.Add(
            engine::Delegate<void(UIChildMotion*)>::Lambda(this, [this](UIChildMotion* p) { ShowPanelCalled(p); }));
        if (panel->MenuState != ViewState::None && WantsBlur(panel->MenuState)) AllMenuPanels.emplace_back(panel);
        if (panel->PopupType != PopupType::None && WantsBlur(panel->PopupType)) AllPopupPanels.emplace_back(panel);
    }
}

bool SharedBlurPanel::WantsBlur(ViewState state) const {
    return std::find(ViewStates.begin(), ViewStates.end(), state) != ViewStates.end();
}

bool SharedBlurPanel::WantsBlur(mx::PopupType popup) const {
    return std::find(Popups.begin(), Popups.end(), popup) != Popups.end();
}

void SharedBlurPanel::MoveUnder(const UIChildMotion& panel) {
    const int index = panel.IndexOfRoot();
    // With the blur at 2 and the root at 5 under one parent, taking the blur out shifts the root
    // to 4, so inserting at 4 lands right beneath it. Index 0 is kept to avoid -1.
    transform()->SetSiblingIndex(index == 0 ? 0 : index - 1);
}

void SharedBlurPanel::ShowPanelCalled(UIChildMotion* panel) {
    Init();
    if (panel == nullptr) return;
    const bool popup = panel->PopupType != PopupType::None;
    const bool menu = panel->MenuState != ViewState::None;
    // A motion with both kinds set, or with neither, changes nothing.
    if (popup && !menu) PopupCalled(panel);
    if (menu && !popup) PanelCalled(panel);
}

void SharedBlurPanel::PopupCalled(UIChildMotion* panel) {
    Init();
    if (panel == nullptr) return;
    if (WantsBlur(panel->PopupType)) {
        targetAlpha = 1.0f;
        MoveUnder(*panel);
    } else {
        targetAlpha = 0.0f;
    }
}

void SharedBlurPanel::PanelCalled(UIChildMotion* panel) {
    Init();
    if (panel == nullptr) return;
    LatestActivePanel = panel;
    if (WantsBlur(panel->MenuState)) {
        targetAlpha = 1.0f;
        MoveUnder(*panel);
        // A panel shown without animation gets its full blur at once instead of waiting for the
        // fade in Update.
        if (panel->LatestShowImmed && TranslucentImage) QuorExt::SetAlpha(TranslucentImage.Get(), 1.0f);
    } else {
        targetAlpha = 0.0f;
    }
}

void SharedBlurPanel::HidePanelCalled(UIChildMotion* panel) {
    Init();
    if (panel == nullptr || !WantsBlur(panel->PopupType)) return;
    for (const auto& other : AllPopupPanels) {
        if (!other) continue;
        const UIMotionState state = other->UIMotionState;
        // Another blurred popup is still in use, so the blur stays. The popup being hidden is in
        // this list too, so its state must already be ProcessHide or Hided when it raises the
        // event.
        if (state != UIMotionState::Hided && state != UIMotionState::ProcessHide) return;
    }
    UIChildMotion* latest = LatestActivePanel.Get();
    if (latest == nullptr || !WantsBlur(latest->MenuState)) {
        targetAlpha = 0.0f;
        return;
    }
    // The alpha target is left alone; the blur only moves back beneath the menu panel.
    MoveUnder(*latest);
}

void SharedBlurPanel::Update() {
    engine::Image* blur = TranslucentImage.Get();
    if (blur == nullptr) return;
    const float alpha = blur->color().a;
    if (std::abs(alpha - targetAlpha) < 0.01f) return;
    // Unscaled time keeps the fade running while the game is paused by time scale. A speed of 4
    // and a frame of 0.02 s give a step of 0.08.
    QuorExt::SetAlpha(
        blur, engine::Mathf::MoveTowards(alpha, targetAlpha, ShowHideSpeed * engine::Time::unscaledDeltaTime()));
}

}  // namespace mx
