/*
 * Takes one panel through showing, shown, hiding and hidden, together with its item groups and
 * background tint. ShowPanel and HidePanel start a motion by setting the state and raising an
 * event; Update then moves the groups and settles the state once all items have reached the
 * target. Init has to come first, since it builds the items that are posed and whose progress
 * drives the tint.
 */
#include "src/frame/ui/UIChildMotion.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace mx {

UIChildMotion::UIChildMotion() {
    // InvokeHidePanel names the method by this same text, so the two strings must stay equal.
    RegisterMethod("HidePanel", &UIChildMotion::HidePanel);
}

void UIChildMotion::Init() {
    for (UIAnimatedGroup& group : UiAnimatedGroups) group.Init(this);
    if (!UiAnimatedGroups.empty() && UiAnimatedGroups.front().AnimatedItems.empty()) {
        engine::Debug::LogWarning("UIChildMotion '" + name() +
                                  "': its first group has no items; its progress is read from the next item found");
    }
    if (UIMotionState == mx::UIMotionState::Hided) {
        // This has to follow the group loop above, because before it there are no items to pose.
        HideAllImmediately();
        if (!DebugMode) gameObject()->SetActive(false);
    }
}

void UIChildMotion::ActiveByState(ViewState state, bool immediately) {
    // A panel without a menu state takes no part in menu switching and is neither shown nor hidden
    // by it.
    if (MenuState == ViewState::None) return;
    if (MenuState == state) {
        if (immediately)
            ShowCurrentImmediately();
        else
            ShowPanel();
    } else {
        if (immediately)
            HideAllImmediately();
        else
            HidePanel();
    }
}

void UIChildMotion::ActivePopup(mx::PopupType popup) {
    if (PopupType == mx::PopupType::None) return;
    if (PopupType != popup) {
        HidePanel();
    } else if (UIMotionState != mx::UIMotionState::Showed) {
        // A panel still in ProcessShow gets here too, so a repeated request restarts its entry
        // from the hidden pose.
        ShowPanel();
    }
}

void UIChildMotion::ShowPanel() {
    LatestShowImmed = false;
    // Update waits for this moment, so the panel is active but holds its hidden pose for
    // OffsetShowTime seconds.
    time_to_show = engine::Time::unscaledTime() + OffsetShowTime;
    HideAllImmediately();  // every item starts from its hidden pose
    gameObject()->SetActive(true);
    UIMotionState = mx::UIMotionState::ProcessShow;
    Raise(ShowPanelCalled, "ShowPanelCalled");
}

void UIChildMotion::HidePanel() {
    UIMotionState = mx::UIMotionState::ProcessHide;
    Raise(HidePanelCalled, "HidePanelCalled");
}

void UIChildMotion::ShowCurrentImmediately() {
    LatestShowImmed = true;
    for (const auto& image : BGImages) {
        if (engine::Image* bg = image.Get()) bg->set_color(BGVisibleColor);
    }
    for (UIAnimatedGroup& group : UiAnimatedGroups) group.ShowAll();
    gameObject()->SetActive(true);
    UIMotionState = mx::UIMotionState::Showed;
    Raise(ShowPanelCalled, "ShowPanelCalled");
}

// Sets colours and poses only; the state, the object's active flag and the events are left to the
// callers.
void UIChildMotion::HideAllImmediately() {
    for (const auto& image : BGImages) {
        if (engine::Image* bg = image.Get()) bg->set_color(BGHidedColor);
    }
    for (UIAnimatedGroup& group : UiAnimatedGroups) group.HideAll();
}

void UIChildMotion::InvokeHidePanel(float delay) {
    Invoke("HidePanel", delay);
}

// Finds which direct child of the root is or contains this panel: anywhere under the third child
// gives 2. A panel that is itself the root gives 0, the same as the first child.
int UIChildMotion::IndexOfRoot() const {
    const engine::Transform* self = transform();
    const engine::Transform* root = self->root();
    if (root == nullptr || root == self) return 0;
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Transform* child = root->GetChild(i);
        if (child == self || self->IsChildOf(child)) return i;
    }
    return 0;
}

float UIChildMotion::Progress() const {
    // The first item of the first group, as a rule; a group without items is skipped, never read past.
    for (const UIAnimatedGroup& group : UiAnimatedGroups) {
        if (!group.AnimatedItems.empty()) return group.AnimatedItems.front().CurrentStateEvaledCoef;
    }
    return 0.5f;
}

void UIChildMotion::TintBackground(float progress) {
    const engine::Color tint = engine::Color::Lerp(BGVisibleColor, BGHidedColor, progress);
    for (const auto& image : BGImages) {
        if (engine::Image* bg = image.Get()) bg->set_color(tint);
    }
}

void UIChildMotion::Update() {
    if (UIMotionState != mx::UIMotionState::ProcessShow && UIMotionState != mx::UIMotionState::ProcessHide) return;
    if (engine::Time::unscaledTime() < time_to_show) return;

    // The tint is read before the items step, so it trails them by a frame; the final pass, which
    // finds nothing moving, brings it to the end colour.
    TintBackground(Progress());
    target = UIMotionState == mx::UIMotionState::ProcessShow ? 0.0f : 1.0f;

    bool moving = false;
    // Groups without items count as arrived, so a panel with none settles on its first pass after
    // time_to_show.
    for (const UIAnimatedGroup& group : UiAnimatedGroups) {
        if (!group.AllItemsEvaledCoefIs(target)) {
            moving = true;
            break;
        }
    }
    if (moving) {
        for (UIAnimatedGroup& group : UiAnimatedGroups) group.ProcessGroup(target);
        return;
    }

    if (target == 0.0f) {
        UIMotionState = mx::UIMotionState::Showed;
        return;
    }
    if (!DebugMode) gameObject()->SetActive(false);
    UIMotionState = mx::UIMotionState::Hided;
    // Raised last, so listeners already find the state at Hided.
    Raise(PanelHidedRaly, "PanelHidedRaly");
}

void UIChildMotion::Raise(const UIChildMotionEvent& event, const char* what) {
    // Listeners are other parts of the game (the blur panel, scale animations); a fault stays with them.
    engine::CallGuarded(what, this, [&] { event.Invoke(this); });
}

}  // namespace mx
