/*
 * Drives two sets of views, the login button and the waiting overlay, from sign-in events and the
 * profile's state. Login start, cancel and completion, like CheckAuthState, go through the two
 * setters, which record the new state and then switch or animate the objects. OnEnable and
 * OnDisable add and remove the same event handlers, while the button clicks, added in Awake, start
 * the Facebook sign-in through FBInit. CheckAuthState brings both views back in line with the
 * profile.
 */
#include "src/social/login/FBButtonsAndViews.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/signin/FBInit.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

void SignInFacebook() {
    FBInit::Instance()->SignIn();
}

}  // namespace

void FBButtonsAndViews::Play(engine::GameObject* go, const char* state) {
    if (go == nullptr) return;
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->Play(state);
}

void FBButtonsAndViews::set_LoginButtonState(CurrentViewState value) {
    // Recorded before the button is looked up, so the state stays current even where the button is
    // missing.
    _loginButtonState = value;
    engine::Button* button = _callLoginButtonInMainMenu.Get();
    engine::GameObject* go = button != nullptr ? button->gameObject() : nullptr;
    if (go == nullptr) return;
    switch (value) {
        case CurrentViewState::None:
            break;
        case CurrentViewState::Show:
            go->SetActive(true);
            Play(go, "In");
            break;
        case CurrentViewState::ShowImmediately:
            go->SetActive(true);
            Play(go, "Idle");
            break;
        case CurrentViewState::Hide:
            // The object must be active for the Out animation to play, so it isn't switched off
            // here; HideImmediately does that.
            go->SetActive(true);
            Play(go, "Out");
            break;
        case CurrentViewState::HideImmediately:
            go->SetActive(false);
            break;
    }
}

void FBButtonsAndViews::set_AwaitAuthViewState(CurrentViewState value) {
    // Checked before anything is stored, so a rejected value leaves the state and the views as
    // they were.
    if (static_cast<int>(value) < 0 || static_cast<int>(value) > 4) throw std::out_of_range("value");
    _awaitAuthViewState = value;
    engine::GameObject* menu = awaitAuthAndSyncOnServerInMainMenu.Get();
    auto setActive = [](engine::GameObject* go, bool active) {
        if (go != nullptr) go->SetActive(active);
    };
    switch (value) {
        // None is recorded as the state but touches no view.
        case CurrentViewState::None:
            return;
        case CurrentViewState::Show:
        case CurrentViewState::ShowImmediately:
            setActive(menu, true);
            setActive(awaitAuthAndSyncOnServerInPlayPanel.Get(), true);
            setActive(sharedLockPanelWhileSyncProcess.Get(), true);
            AwaitLoginPopup::Instance()->FBAwaitInitiated();
            Play(menu, value == CurrentViewState::Show ? "In" : "Idle");
            return;
        case CurrentViewState::Hide:
            // The menu overlay stays active to play Out, while the play panel's overlay and the
            // shared lock are switched off without animation.
            setActive(menu, true);
            setActive(awaitAuthAndSyncOnServerInPlayPanel.Get(), false);
            setActive(sharedLockPanelWhileSyncProcess.Get(), false);
            AwaitLoginPopup::Instance()->Close();
            Play(menu, "Out");
            return;
        case CurrentViewState::HideImmediately:
            setActive(awaitAuthAndSyncOnServerInPlayPanel.Get(), false);
            setActive(sharedLockPanelWhileSyncProcess.Get(), false);
            AwaitLoginPopup::Instance()->Close();
            setActive(menu, false);
            return;
    }
}

void FBButtonsAndViews::StartLogin() {
    set_LoginButtonState(CurrentViewState::Hide);
    set_AwaitAuthViewState(CurrentViewState::ShowImmediately);
}

void FBButtonsAndViews::CancelLogin() {
    set_LoginButtonState(CurrentViewState::Show);
    set_AwaitAuthViewState(CurrentViewState::Hide);
}

void FBButtonsAndViews::OnLoginCompleteFB() {
    set_LoginButtonState(CurrentViewState::HideImmediately);
    set_AwaitAuthViewState(CurrentViewState::HideImmediately);
}

void FBButtonsAndViews::LoginAwaitAuthImmediately() {
    set_LoginButtonState(CurrentViewState::HideImmediately);
    set_AwaitAuthViewState(CurrentViewState::ShowImmediately);
}

// An authorization in progress wins over a linked account: the overlay shows even if the account
// is linked. Linked and idle hides both views; every other case, including no profile manager,
// offers the login button.
void FBButtonsAndViews::CheckAuthState() {
    ProfileManager* profile = Profile();
    const bool inProgress = profile != nullptr && profile->IsAutorizationProcess();
    engine::Debug::Log(std::string(" IsAutorizationProcess Await ") + (inProgress ? "True" : "False"));
    if (inProgress) {
        set_LoginButtonState(CurrentViewState::HideImmediately);
        set_AwaitAuthViewState(CurrentViewState::ShowImmediately);
    } else if (profile != nullptr && profile->IsFbLinked()) {
        set_LoginButtonState(CurrentViewState::HideImmediately);
        set_AwaitAuthViewState(CurrentViewState::HideImmediately);
    } else {
        set_LoginButtonState(CurrentViewState::Show);
        set_AwaitAuthViewState(CurrentViewState::Hide);
    }
    if (engine::GameObject* call = _callLoginPopupButton.Get()) {
        // Depends on the user id, not on the Facebook link, so an idle player with an id but no
        // link loses this button yet keeps the login button.
        call->SetActive(profile == nullptr || !profile->UserId().has_value());
    }
}

void FBButtonsAndViews::SubscribeOnFBLogin(engine::Button* button) {
    if (button != nullptr) button->onClick.Add(&SignInFacebook);
}

void FBButtonsAndViews::Awake() {
    _instance = this;
    // Invoke in StartUpdateFinished names the method by this text, so both strings must match.
    RegisterMethod("DelayedLoginButtonEnable", &FBButtonsAndViews::DelayedLoginButtonEnable);
    SubscribeOnFBLogin(_callLoginButtonInMainMenu.Get());
    SubscribeOnFBLogin(_callLoginButtonInRiderSetupPopup.Get());
    set_AwaitAuthViewState(CurrentViewState::HideImmediately);
    _loginButtonState = CurrentViewState::None;
    if (engine::GameObject* call = _callLoginPopupButton.Get()) call->SetActive(true);
    CheckAuthState();
}

void FBButtonsAndViews::OnEnable() {
    EventManager::Instance().AddListener<AutorizationProcessStarted>(this, &FBButtonsAndViews::OnAuthorizationStarted);
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this,
                                                                      &FBButtonsAndViews::OnAuthorizationComplete);
    FBInit::StartLoginEvent.Add(this, &FBButtonsAndViews::StartLogin);
    if (SocialSignIn* social = SocialSignIn::Current())
        social->CancelLoginEvent().Add(this, &FBButtonsAndViews::CancelLogin);
    if (ProfileManager* profile = Profile()) profile->AlreadySignInEvent.Add(this, &FBButtonsAndViews::CheckAuthState);
}

// Each removal mirrors an addition in OnEnable; a handler added there but not removed here would
// be added again at the next enable.
void FBButtonsAndViews::OnDisable() {
    EventManager::Instance().RemoveListener<AutorizationProcessStarted>(this,
                                                                        &FBButtonsAndViews::OnAuthorizationStarted);
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this,
                                                                         &FBButtonsAndViews::OnAuthorizationComplete);
    FBInit::StartLoginEvent.Remove(this, &FBButtonsAndViews::StartLogin);
    if (SocialSignIn* social = SocialSignIn::Current()) {
        social->CancelLoginEvent().Remove(this, &FBButtonsAndViews::CancelLogin);
    }
    if (ProfileManager* profile = Profile())
        profile->AlreadySignInEvent.Remove(this, &FBButtonsAndViews::CheckAuthState);
}

void FBButtonsAndViews::OnDestroy() {
    // Only the registered component clears the reference, so a newer one that took it over in its
    // Awake stays registered.
    if (_instance.Get() == this) _instance.Reset();
}

void FBButtonsAndViews::OnAuthorizationStarted(const AutorizationProcessStarted&) {
    AwaitLoginPopup::Instance()->FBAwaitInitiated();
}

void FBButtonsAndViews::StartUpdateFinished() {
    Invoke("DelayedLoginButtonEnable", 1.0f);
}

void FBButtonsAndViews::DelayedLoginButtonEnable() {
    // Only an undecided button is shown; a state already chosen, such as HideImmediately for a
    // linked account, stands.
    if (_loginButtonState != CurrentViewState::None) return;
    set_LoginButtonState(CurrentViewState::Show);
    isCheckFbButtonAnimator = true;
}

void FBButtonsAndViews::HideLoginImmediately() {
    // Switches the object off without recording it, so LoginButtonState keeps its former value.
    if (engine::Button* button = _callLoginButtonInMainMenu.Get()) button->gameObject()->SetActive(false);
}

// Repeats the Show step, which activates the object and plays In, when the button component is
// disabled although the recorded state is Show. It does nothing until isCheckFbButtonAnimator is
// set, as DelayedLoginButtonEnable does.
void FBButtonsAndViews::CheckFbButtonAnimator() {
    engine::Button* button = _callLoginButtonInMainMenu.Get();
    if (!isCheckFbButtonAnimator || button == nullptr || button->enabled() ||
        _loginButtonState != CurrentViewState::Show) {
        return;
    }
    set_LoginButtonState(CurrentViewState::Show);
}

}  // namespace mx
