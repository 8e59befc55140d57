/*
 * Listens to a button while the component is enabled; a click looks up the template for the stored
 * type in PopupController and asks for it to be shown.
 */
#include "src/frame/ui/ShowPopupButton.h"

#include "engine/ui/Button.h"
#include "src/frame/ui/IPopup.h"
#include "src/frame/ui/PopupController.h"

namespace mx {

void ShowPopupButton::OnEnable() {
    if (engine::Button* button = _button.Get()) {
        // Removed on disable, so enabling again never adds a second listener.
        button->onClick.Add(this, &ShowPopupButton::OnClick);
    }
}

void ShowPopupButton::OnDisable() {
    if (engine::Button* button = _button.Get()) button->onClick.Remove(this, &ShowPopupButton::OnClick);
}

void ShowPopupButton::OnClick() {
    PopupController* popups = Singleton<PopupController>::Instance();
    // Without a controller the click does nothing.
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<IPopup<>>(popups->GetPopupByType(_type), false));
}

}  // namespace mx
