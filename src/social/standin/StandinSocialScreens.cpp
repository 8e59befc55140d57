/*
 * Builds and opens three plain popups: login, account linking and nickname. RegisterTemplates puts
 * a builder under each popup's template name, and the Show methods then ask the PopupController
 * for the popup by its type. The popup class named in PopupInfo has to be the component that the
 * template adds. The nickname options travel through the controller to
 * StandinChangeNamePopup::Show, which keeps them until Apply needs the mode and the callback.
 */
#include "src/social/standin/StandinSocialScreens.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/NicknameRules.h"
#include "src/frame/popups/standin/StandinPopupLayout.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupInfo.h"

namespace mx::standin {

namespace {

// Cuts blanks and line ends from both ends and keeps the inner ones: in "  Red Fox " first is 2
// and last is 8, so 7 characters remain, "Red Fox". Text of blanks alone returns early, since
// substr would throw on a start of npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Registers a popup with a message and a close button for T, which must be a component with a
// Close method. A template already registered under the name is left in place, so the earlier one
// wins and a repeated call changes nothing.
template <class T>
void RegisterClosable(PopupType id, const char* message) {
    const std::string name = PopupDictioary::TemplateName(id);
    if (engine::Template::Find(name)) return;
    // The builder copies the name but keeps only the pointer to the message, so that text must
    // outlive the registration, as the string literals passed by RegisterTemplates do.
    engine::Template::Register(name, [name, message] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = StandinPopupLayout::Root(name, panel);
        auto* popup = root->gameObject()->AddComponent<T>();
        auto* text = StandinPopupLayout::Box("Message", panel->transform(), {0, 100}, {700, 200})
                         ->gameObject()
                         ->AddComponent<engine::Text>();
        text->set_text(message);
        text->set_raycastTarget(false);
        engine::Button* close = StandinPopupLayout::Button("CloseButton", panel->transform(), {0, -200}, "CLOSE");
        close->onClick.Add(popup, &T::Close);
        return root->gameObject();
    });
}

}  // namespace

// Rider setup hides the close buttons, which leaves Apply as the popup's only working button.
// SetActive is called in both modes, so a popup shown again in the other mode gets its buttons
// back.
void StandinChangeNamePopup::Show(const ChangeNameInfoCallbackProvider& options) {
    _options = options;
    if (engine::SdfText* title = _title.Get()) title->set_text(options.IsRiderSetup ? "NAME YOUR RIDER" : "NICKNAME");
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->gameObject()->SetActive(!options.IsRiderSetup);
    }
    AnimateShow();
}

// Mirrors OnDisable: each handler added here is removed there. If the two fell out of step, a
// popup switched off and on again would run Apply twice for one press.
void StandinChangeNamePopup::OnEnable() {
    if (engine::Button* apply = _applyButton.Get()) apply->onClick.Add(this, &StandinChangeNamePopup::Apply);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &StandinChangeNamePopup::OnCloseClicked);
    }
}

void StandinChangeNamePopup::OnDisable() {
    if (engine::Button* apply = _applyButton.Get()) apply->onClick.Remove(this, &StandinChangeNamePopup::Apply);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &StandinChangeNamePopup::OnCloseClicked);
    }
}

// Checks the trimmed name, saves it if allowed, runs the callback and last closes the popup in
// rider setup. A missing field is checked as an empty name. The callback runs for accepted and
// refused names alike and is not told which it was.
void StandinChangeNamePopup::Apply() {
    const std::string name = _nameField.Get() ? Trimmed(_nameField.Get()->text()) : std::string();
    const NicknameRules::Result check = NicknameRules::Check(name);
    const bool accepted = check.allowed;
    if (!accepted) {
        engine::Debug::LogWarning(std::string("Nickname refused: ") + check.warning);
    } else if (auto* profile = engine::Object::FindObjectOfType<ProfileManager>()) {
        // As every name change: stored, posted to the game service and announced. The login sync's own
        // profile upload ran before the rider setup, so without this post the service would keep the
        // guest name and hand it back at the next start.
        profile->EditNicknames(name, profile->InstNickname, true);
    } else {
        // Without a profile manager there is nobody to announce the change, so the event is raised
        // here, after the name is stored, and its listeners can read the new value.
        PrefsHelper::SetString(PrefsKeys::NicknameKey, name);
        EventManager::Instance().Invoke(ProfileChanged());
    }
    // Taken before the callback, which may destroy this popup. Afterwards self is tested first,
    // because reading _options through a destroyed object would be invalid.
    engine::Ref<StandinChangeNamePopup> self(this);
    if (_options.ApplyCallback) _options.ApplyCallback();
    // The callback may have closed every popup already.
    if (self.Get() == nullptr || !_options.IsRiderSetup || !accepted) return;
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    // The callback may have closed this popup while the object still lives, so Close is called
    // only if the controller still lists it. The return right after it keeps the loop from walking
    // on over a list that closing may have changed.
    for (IBasePopup* open : popups->OpenedPopups()) {
        if (open == this) {
            Close();
            return;
        }
    }
}

// With no PopupController the request is dropped without a log or a retry; the other methods of
// this class that open or close popups do the same.
void StandinSocialScreens::ShowLoginToFacebook() {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(
        PopupInfo<StandinLoginToFacebookPopup>(popups->GetPopupByType(PopupType::LoginToFacebook), false));
}

// The options are handed to ShowPopup beside the popup info and arrive as the argument of
// StandinChangeNamePopup::Show.
void StandinSocialScreens::ShowNickname(const ChangeNameInfoCallbackProvider& options) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandinChangeNamePopup>(popups->GetPopupByType(PopupType::Nickname), false), options);
}

void StandinSocialScreens::ShowLinkSocialAccountsStartSetup() {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandinLinkSocialAccountsPopup>(
        popups->GetPopupByType(PopupType::LinkSocialAccountsStartSetup), false));
}

void StandinSocialScreens::CloseLinkSocialAccountsStartSetup() {
    if (PopupController* popups = Singleton<PopupController>::Instance()) {
        popups->ClosePopup<StandinLinkSocialAccountsPopup>();
    }
}

// Can be called again, since each name is looked up before it is registered. The early return for
// the nickname template ends the whole method, so a registration added below it would be skipped
// whenever that template exists.
void StandinSocialScreens::RegisterTemplates() {
    RegisterClosable<StandinLoginToFacebookPopup>(PopupType::LoginToFacebook, "Sign in to keep your progress.");
    RegisterClosable<StandinLinkSocialAccountsPopup>(PopupType::LinkSocialAccountsStartSetup, "Link a social account.");
    const std::string name = PopupDictioary::TemplateName(PopupType::Nickname);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = StandinPopupLayout::Root(name, panel);
        // The references filled in below are all the popup knows of its controls. Its methods skip
        // a null one silently, so a forgotten assignment shows up as a dead button or an empty
        // name, not as an error.
        auto* popup = root->gameObject()->AddComponent<StandinChangeNamePopup>();
        auto* title = StandinPopupLayout::Box("Title", panel->transform(), {0, 220}, {700, 80})
                          ->gameObject()
                          ->AddComponent<engine::SdfText>();
        title->set_raycastTarget(false);
        popup->_title = title;
        engine::RectTransform* field = StandinPopupLayout::Box("NameField", panel->transform(), {0, 60}, {600, 90});
        field->gameObject()->AddComponent<engine::Image>();
        popup->_nameField = field->gameObject()->AddComponent<engine::InputField>();
        popup->_applyButton = StandinPopupLayout::Button("ApplyButton", panel->transform(), {0, -160}, "APPLY");
        popup->_closeButtons = {StandinPopupLayout::Button("CloseButton", panel->transform(), {330, 250}, "X")};
        return root->gameObject();
    });
}

}  // namespace mx::standin
