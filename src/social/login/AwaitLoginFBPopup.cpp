/*
 * Shows the popup, hides the icon and hands each optional object to the callback of the same
 * index, up to the shorter list.
 */
#include "src/social/login/AwaitLoginFBPopup.h"

#include "engine/core/GameObject.h"

namespace mx {

void AwaitLoginFBPopup::Show(const AwaitLoginFBPopupData& data) {
    _type = data.Type;
    AnimateShow();
    if (engine::Image* icon = _fbIcon.Get()) icon->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < data.OptionalCallbacks.size() && i < _optionalObjects.size(); ++i) {
        if (data.OptionalCallbacks[i]) data.OptionalCallbacks[i](_optionalObjects[i].Get());
    }
}

}  // namespace mx
