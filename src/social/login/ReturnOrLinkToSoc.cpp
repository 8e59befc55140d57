/*
 * Asks the player how to settle a link conflict, using the caller's two callbacks as the answers.
 * FastShow opens the popup with the data, and Show picks the text and adds the callbacks to
 * buttons that already close the popup through OnEnable. OnDisable strips both buttons again, so
 * the callbacks of one showing do not carry over to the next.
 */
#include "src/social/login/ReturnOrLinkToSoc.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/PopupController.h"
#include "src/social/login/AwaitLoginPopup.h"

namespace mx {

// The wait popup is closed first, even when there is no PopupController to open this one.
void ReturnOrLinkToSoc::FastShow(const ReturnOrLinkToSocPopupData& data) {
    AwaitLoginPopup::Instance()->Close();
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<ReturnOrLinkToSoc>(popups->GetPopupByType(PopupType::ReturnOrLinkToSoc), false), data);
}

void ReturnOrLinkToSoc::OnEnable() {
    // Added first, so the popup starts closing before the data's callbacks run.
    for (engine::Button* button : {_leftButton.Get(), _rightButton.Get()}) {
        if (button != nullptr) button->onClick.Add(this, &ReturnOrLinkToSoc::Close);
    }
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &ReturnOrLinkToSoc::Close);
    }
}

void ReturnOrLinkToSoc::OnDisable() {
    for (engine::Button* button : {_leftButton.Get(), _rightButton.Get()}) {
        // The callbacks from Show are lambdas, which cannot be removed by object and method, so
        // the whole list goes.
        if (button != nullptr) button->onClick.RemoveAll();
    }
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &ReturnOrLinkToSoc::Close);
    }
}

void ReturnOrLinkToSoc::Show(const ReturnOrLinkToSocPopupData& data) {
    // Dropped as soon as the popup is shown, whichever button is pressed later.
    PrefsHelper::DeleteKey(PrefsKeys::NeedAddFirstCoinsAfterLogin);
    ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    const bool haveSoc = profile != nullptr && profile->IsHaveSoc();
    for (const SocialUIGroup& group : _socialUIGroups) {
        if (engine::GameObject* go = group._linkAuth.Get()) go->SetActive(false);
        if (engine::GameObject* go = group._authOnly.Get()) go->SetActive(false);
    }
    // A type with no group behind it shows no text. The unsigned cast lets one test cover both
    // ends, since a negative value would turn into a huge index.
    const std::size_t index = static_cast<std::size_t>(data.MessageType);
    if (index < _socialUIGroups.size()) {
        const SocialUIGroup& group = _socialUIGroups[index];
        if (engine::GameObject* go = (haveSoc ? group._linkAuth : group._authOnly).Get()) go->SetActive(true);
    }
    if (engine::Button* left = _leftButton.Get()) {
        left->gameObject()->SetActive(haveSoc);
        if (data.LeftBtn) {
            // The lambda keeps its own copy of the callback, because data is a reference that need
            // not outlive this call.
            left->onClick.Add([callback = data.LeftBtn] { engine::CallGuarded("link anyway", nullptr, callback); });
        }
    }
    if (engine::Button* right = _rightButton.Get(); right != nullptr && data.RightBtn) {
        right->onClick.Add([callback = data.RightBtn] { engine::CallGuarded("sign in instead", nullptr, callback); });
    }
    AnimateShow();
}

void ReturnOrLinkToSoc::Close() {
    AnimatedClose();
}

}  // namespace mx
