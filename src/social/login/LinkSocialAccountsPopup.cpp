/*
 * Ties three switches to their sign-in providers by a shared index: Entries groups switch,
 * provider and linked test, and the listeners and abort handlers name a switch by its place there.
 * Turning a switch on reaches CheckIsToggle, which locks it and calls SignIn. The outcome comes
 * back as an event: AutorizationProcessComplete rereads the profile in SetupToggles, while an
 * abort ends in TurnOff. OnEnable adds these listeners and OnDisable takes them away again.
 */
#include "src/social/login/LinkSocialAccountsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/social/signin/AppleInit.h"
#include "src/social/signin/FBInit.h"
#include "src/social/signin/GoogleInit.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

}  // namespace

// Built anew on each call, so it carries the current switch refs, while the lambdas put off
// finding the provider and the profile until they are called. The order is fixed, because FbAbort,
// AppleAbort and GoogleAbort pass 0, 1 and 2. Without a ProfileManager an account counts as not
// linked.
std::array<LinkSocialAccountsPopup::SocialToggle, 3> LinkSocialAccountsPopup::Entries() const {
    return {{
        {_FbToggle, [] { return static_cast<ISocialInit*>(FBInit::Instance()); },
         [] {
             ProfileManager* p = Profile();
             return p != nullptr && p->IsFbLinked();
         }},
        {_AppleToggle, [] { return static_cast<ISocialInit*>(AppleInit::Instance()); },
         [] {
             ProfileManager* p = Profile();
             return p != nullptr && p->IsAppleLinked();
         }},
        {_GoogleToggle, [] { return static_cast<ISocialInit*>(GoogleInit::Instance()); },
         [] {
             ProfileManager* p = Profile();
             return p != nullptr && p->IsGoogleLinked();
         }},
    }};
}

SliderSwitchWrapper* LinkSocialAccountsPopup::Toggle(int index) const {
    return Entries()[static_cast<std::size_t>(index)].toggle.Get();
}

void LinkSocialAccountsPopup::OnEnable() {
    EventManager::Instance().AddListener<AutorizationProcessComplete>(
        this, &LinkSocialAccountsPopup::OnAuthorizationComplete);
    const auto entries = Entries();
    for (int i = 0; i < 3; ++i) {
        SliderSwitchWrapper* toggle = entries[static_cast<std::size_t>(i)].toggle.Get();
        if (toggle == nullptr) continue;
        ISocialInit* init = entries[static_cast<std::size_t>(i)].socialInit();
        // A provider that is absent or not initialized gets its switch hidden and no listener.
        if (init == nullptr || !init->IsInitialize()) {
            toggle->gameObject()->SetActive(false);
            continue;
        }
        // The listener goes through a Ref and does nothing when that yields null, instead of
        // holding a bare this.
        engine::Ref<LinkSocialAccountsPopup> self(this);
        toggle->onValueChanged.Add([self, i](bool isOn) {
            if (LinkSocialAccountsPopup* popup = self.Get()) popup->CheckIsToggle(i, isOn);
        });
    }
    if (SocialSignIn* social = SocialSignIn::Current())
        social->CancelLoginEvent().Add(this, &LinkSocialAccountsPopup::FbAbort);
    AppleInit::SignInAbort.Add(this, &LinkSocialAccountsPopup::AppleAbort);
    GoogleInit::SignInAbort.Add(this, &LinkSocialAccountsPopup::GoogleAbort);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &LinkSocialAccountsPopup::OnClose);
    }
}

void LinkSocialAccountsPopup::OnDisable() {
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(
        this, &LinkSocialAccountsPopup::OnAuthorizationComplete);
    for (const SocialToggle& entry : Entries()) {
        // The listener is a lambda, which Remove could not name, so the switch's whole listener
        // list is cleared.
        if (SliderSwitchWrapper* toggle = entry.toggle.Get()) toggle->onValueChanged.RemoveAll();
    }
    if (SocialSignIn* social = SocialSignIn::Current()) {
        social->CancelLoginEvent().Remove(this, &LinkSocialAccountsPopup::FbAbort);
    }
    AppleInit::SignInAbort.Remove(this, &LinkSocialAccountsPopup::AppleAbort);
    GoogleInit::SignInAbort.Remove(this, &LinkSocialAccountsPopup::GoogleAbort);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.RemoveAll();
    }
}

void LinkSocialAccountsPopup::Show() {
    AnimateShow();
    SetupToggles();
}

void LinkSocialAccountsPopup::SetupToggles() {
    for (const SocialToggle& entry : Entries()) {
        SliderSwitchWrapper* toggle = entry.toggle.Get();
        if (toggle == nullptr) continue;
        if (entry.checkIsLinked()) {
            // Set quietly, since a notified change to on would run CheckIsToggle and start a
            // sign-in for an account that is already linked.
            toggle->SetWithoutNotify(true);
            toggle->SetInteractable(false);
        } else {
            // Uses the notifying setter, so that a switch going from on to off reaches
            // CheckIsToggle and is unlocked there.
            toggle->set_isOn(false);
        }
    }
}

void LinkSocialAccountsPopup::CheckIsToggle(int index, bool isOn) {
    // Copied, because Entries returns a temporary and a reference into it would dangle.
    const SocialToggle entry = Entries()[static_cast<std::size_t>(index)];
    SliderSwitchWrapper* toggle = entry.toggle.Get();
    if (toggle == nullptr) return;
    if (!isOn) {
        toggle->SetInteractable(true);
        return;
    }
    // Locked before SignIn: if an abort came during that call, locking afterwards would leave the
    // switch off but unusable.
    toggle->SetInteractable(false);
    if (ISocialInit* init = entry.socialInit()) init->SignIn();
}

void LinkSocialAccountsPopup::TurnOff(int index) {
    if (SliderSwitchWrapper* toggle = Toggle(index)) toggle->set_isOn(false);
}

}  // namespace mx
