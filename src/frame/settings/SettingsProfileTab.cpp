/*
 * Fills the profile page's labels from the running profile or stored preferences, and sends its
 * buttons to the social screens. OnEnable draws everything once and then listens for
 * ProfileChanged, which redraws the names but not the Facebook part. OnDisable drops the
 * subscriptions that OnEnable made. Services are looked up at each use, and a missing one leaves
 * the related action undone.
 */
#include "src/frame/settings/SettingsProfileTab.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/ChangeNameInfoCallbackProvider.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/settings/ILinkSocialToggles.h"
#include "src/frame/settings/ISettingsProfile.h"

namespace mx {

namespace {

ISocialScreens* Social() {
    return AllServices::Container().Single<ISocialScreens>();
}

}  // namespace

void SettingsProfileTab::OnEnable() {
    // The cast gives null both for an unset reference and for a component without the interface,
    // so the embedded popup is optional.
    if (auto* links = dynamic_cast<ILinkSocialToggles*>(_linkSocialAccountsPopup.Get())) links->SetupToggles();
    UpdatePopupsNamesView();
    EventManager::Instance().AddListener<ProfileChanged>(this, &SettingsProfileTab::OnProfileChanged);
    for (const auto& button : _changeNameButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &SettingsProfileTab::OpenNickname);
    }
    if (engine::Button* login = _facebookLogin.Get()) login->onClick.Add(this, &SettingsProfileTab::OpenLogin);
    CheckFBName();
}

void SettingsProfileTab::OnDisable() {
    // The event manager outlives a closed tab's interest, so this removal keeps profile changes
    // from reaching a disabled tab.
    EventManager::Instance().RemoveListener<ProfileChanged>(this, &SettingsProfileTab::OnProfileChanged);
    for (const auto& button : _changeNameButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &SettingsProfileTab::OpenNickname);
    }
    if (engine::Button* login = _facebookLogin.Get()) login->onClick.Remove(this, &SettingsProfileTab::OpenLogin);
}

// Both names come from one source and are not mixed: an empty nickname in a running profile stays
// empty and is not replaced by the stored one.
void SettingsProfileTab::UpdatePopupsNamesView() {
    std::string nickname;
    std::string insta;
    // The running profile's names; the stored copies when no profile is running.
    const ISettingsProfile* profile = AllServices::Container().Single<ISettingsProfile>();
    // A missing service and a service with no running profile both end as nullopt, which leads to
    // the stored copies.
    if (std::optional<ISettingsProfile::Names> names = profile ? profile->RunningNames() : std::nullopt) {
        nickname = names->nickname;
        insta = names->insta;
    } else {
        nickname = PrefsHelper::GetString(PrefsKeys::NicknameKey);
        insta = PrefsHelper::GetString(PrefsKeys::InstNicknameKey);
    }
    if (engine::SdfText* text = _nickname.Get()) text->set_text(nickname);
    if (engine::SdfText* text = _instaUsername.Get()) text->set_text(insta);
    if (engine::Image* field = _instaUsernameFieldView.Get()) {
        engine::Color color = field->color();
        // A lone "@" counts as no name: "" and "@" dim the field to 0.65, while "@rider" shows it
        // at full opacity.
        color.a = insta.empty() || insta == "@" ? 0.65f : 1.0f;
        field->set_color(color);
    }
}

// Works in one direction only: a name shows the tick and disables the login button, but an empty
// name returns early and leaves all three as they were.
void SettingsProfileTab::CheckFBName() {
    ISocialScreens* social = Social();
    const std::string name = social ? social->FacebookUserName() : std::string();
    if (name.empty()) return;
    if (engine::SdfText* text = _facebookName.Get()) text->set_text(name);
    if (engine::Image* tick = _facebookGreenTick.Get()) tick->gameObject()->SetActive(true);
    if (engine::Button* login = _facebookLogin.Get()) login->set_enabled(false);
}

void SettingsProfileTab::OpenNickname() {
    ISocialScreens* social = Social();
    if (social == nullptr) return;
    // Its normal mode: the player may close it without choosing a new name.
    ChangeNameInfoCallbackProvider options;
    options.IsRiderSetup = false;
    // The callback has nothing to do here, since this tab refreshes its names on ProfileChanged.
    options.ApplyCallback = [] {};
    social->ShowNickname(options);
}

void SettingsProfileTab::OpenLogin() {
    if (ISocialScreens* social = Social()) social->ShowLoginToFacebook();
}

}  // namespace mx
