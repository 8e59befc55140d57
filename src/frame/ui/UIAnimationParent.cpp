/*
 * Connects the overridable Show and Hide to the panel's events and, when isParentControl is false,
 * also to this object's own enabling and disabling.
 */
#include "src/frame/ui/UIAnimationParent.h"

namespace mx {

void UIAnimationParent::Awake() {
    if (UIChildMotion* panel = parentUIChildMotion.Get()) {
        panel->ShowPanelCalled.Add(this, &UIAnimationParent::Show);
        panel->HidePanelCalled.Add(this, &UIAnimationParent::Hide);
    }
}

void UIAnimationParent::OnEnable() {
    // The panel reference may be empty here, so overrides must accept null.
    if (!isParentControl) Show(parentUIChildMotion.Get());
}

void UIAnimationParent::OnDisable() {
    if (!isParentControl) Hide(parentUIChildMotion.Get());
}

void UIAnimationParent::OnDestroy() {
    if (UIChildMotion* panel = parentUIChildMotion.Get()) {
        panel->ShowPanelCalled.Remove(this, &UIAnimationParent::Show);
        panel->HidePanelCalled.Remove(this, &UIAnimationParent::Hide);
    }
}

}  // namespace mx
