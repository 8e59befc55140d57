#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/UIAnimatedGroup.h"
#include "src/frame/ui/UIChildMotionEvent.h"
#include "src/frame/ui/UIMotionState.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

// A panel of a scene: a menu panel bound to one ViewState or a popup panel bound to one PopupType,
// switched by the scene's UIActionsHolder. It shows and hides through its animated groups, tints its
// background images with the progress, and raises events others listen to.
class UIChildMotion : public engine::MonoBehaviour {
public:
    UIChildMotion();
    UIChildMotion(const UIChildMotion&) = default;

    mx::UIMotionState UIMotionState = mx::UIMotionState::ProcessHide;
    std::vector<UIAnimatedGroup> UiAnimatedGroups;
    float target = 0.0f;     // 0 while showing, 1 while hiding
    bool DebugMode = false;  // keep the object active when hidden
    bool LogInfo = false;
    ViewState MenuState = ViewState::None;
    mx::PopupType PopupType = mx::PopupType::None;
    float OffsetShowTime = 0.0f;  // seconds between a show request and the start of its motion
    float time_to_show = 0.0f;    // unscaled seconds since start
    std::vector<engine::Ref<engine::Image>> BGImages;
    engine::Color BGVisibleColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color BGHidedColor{1.0f, 1.0f, 1.0f, 0.0f};
    float SpeedCoef = 1.0f;
    UIChildMotionEvent ShowPanelCalled;
    UIChildMotionEvent HidePanelCalled;
    UIChildMotionEvent PanelHidedRaly;
    bool LatestShowImmed = false;

    void Init();
    // One panel's part of CallMenuState / CallPopup of the holder.
    void ActiveByState(ViewState state, bool immediately);
    void ActivePopup(mx::PopupType popup);
    void ShowPanel();
    void HidePanel();
    void ShowCurrentImmediately();
    void HideAllImmediately();
    // HidePanel once, after the delay (game time).
    void InvokeHidePanel(float delay);
    int IndexOfRoot() const;

    // The panel's progress: that of the first item found in its groups (0.5 when it has none).
    float Progress() const;

    void Update() override;

private:
    void Raise(const UIChildMotionEvent& event, const char* what);
    void TintBackground(float progress);
};

}  // namespace mx
