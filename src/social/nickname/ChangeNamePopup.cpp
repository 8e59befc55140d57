/*
 * Runs the name form around NicknameFields, which does the checking and storing. OnEnable fills
 * and binds the fields, and Show adds what depends on the caller: the apply callback and the
 * rider-setup look. The apply button thus carries two listeners, Apply and RunCallback, and
 * OnDisable clears both and restores the default look for the next showing.
 */
#include "src/social/nickname/ChangeNamePopup.h"

#include "src/frame/EventManager.h"

namespace mx {

void ChangeNamePopup::Show(const ChangeNameInfoCallbackProvider& options) {
    // Copied because RunCallback needs the options later, when the button is clicked.
    _options = options;
    if (engine::Button* apply = _fields.apply.Get()) apply->onClick.Add(this, &ChangeNamePopup::RunCallback);
    // Only the setup look is applied here; the plain mode relies on the titles and close buttons
    // being as OnDisable leaves them.
    if (options.IsRiderSetup) {
        if (engine::GameObject* title = _titleRiderSetup.Get()) title->SetActive(true);
        if (engine::GameObject* title = _titleDefault.Get()) title->SetActive(false);
        for (const auto& button : _closeButtons) {
            if (engine::Button* b = button.Get()) b->gameObject()->SetActive(false);
        }
    }
    AnimateShow();
}

void ChangeNamePopup::OnEnable() {
    // Filled before the fields are bound, so the fill runs no check.
    _fields.Fill();
    EventManager::Instance().AddListener<ProfileChanged>(this, &ChangeNamePopup::OnProfileChanged);
    _fields.HideWarning();
    _fields.Bind();
    if (engine::Button* apply = _fields.apply.Get()) apply->onClick.Add(this, &ChangeNamePopup::Apply);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &ChangeNamePopup::OnCloseClicked);
    }
}

void ChangeNamePopup::OnDisable() {
    EventManager::Instance().RemoveListener<ProfileChanged>(this, &ChangeNamePopup::OnProfileChanged);
    _fields.Unbind();
    // Unbind has taken off the form's own check; this clears whatever else listens to the field.
    if (engine::InputField* inst = _fields.instagram.Get()) inst->onValueChanged.RemoveAll();
    if (engine::Button* apply = _fields.apply.Get()) apply->onClick.RemoveAll();
    if (engine::GameObject* title = _titleDefault.Get()) title->SetActive(true);
    if (engine::GameObject* title = _titleRiderSetup.Get()) title->SetActive(false);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) {
            b->onClick.Remove(this, &ChangeNamePopup::OnCloseClicked);
            // Undoes the hiding done for the rider setup, so a later plain showing has its close
            // buttons.
            b->gameObject()->SetActive(true);
        }
    }
}

void ChangeNamePopup::Apply() {
    // A name that was never checked is the unchanged current one, and may be applied.
    if (_fields.validated == false) return;
    _fields.Store();
    Close();
}

void ChangeNamePopup::RunCallback() {
    if (_options.ApplyCallback) _options.ApplyCallback();
}

}  // namespace mx
