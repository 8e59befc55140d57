#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/BusEvents.h"

namespace mx {

enum class CurrentViewState { None = 0, Show = 1, ShowImmediately = 2, Hide = 3, HideImmediately = 4 };

// The menu's Facebook login button and the overlay shown while an authorization runs: the button hides
// and the overlay (with the wait popup) shows from the start of a login or authorization until it ends;
// a linked account shows neither.
class FBButtonsAndViews : public engine::MonoBehaviour {
public:
    FBButtonsAndViews() = default;
    FBButtonsAndViews(const FBButtonsAndViews&) = default;

    engine::Ref<engine::Button> _callLoginButtonInMainMenu;
    engine::Ref<engine::Button> _callLoginButtonInPopup;
    engine::Ref<engine::Button> _callLoginButtonInRiderSetupPopup;
    engine::Ref<engine::GameObject> awaitAuthAndSyncOnServerInMainMenu;
    engine::Ref<engine::GameObject> awaitAuthAndSyncOnServerInPlayPanel;
    engine::Ref<engine::GameObject> sharedLockPanelWhileSyncProcess;
    engine::Ref<engine::GameObject> _callLoginPopupButton;
    bool isCheckFbButtonAnimator = false;

    static FBButtonsAndViews* Instance() { return _instance.Get(); }

    CurrentViewState LoginButtonState() const { return _loginButtonState; }
    void set_LoginButtonState(CurrentViewState value);
    CurrentViewState AwaitAuthViewState() const { return _awaitAuthViewState; }
    // A value outside the enumeration throws std::out_of_range naming "value".
    void set_AwaitAuthViewState(CurrentViewState value);
    bool IsAwaitAuthViewState() const {
        return _awaitAuthViewState == CurrentViewState::Show ||
               _awaitAuthViewState == CurrentViewState::ShowImmediately;
    }

    void StartLogin();
    void CancelLogin();
    void OnLoginCompleteFB();
    void LoginAwaitAuthImmediately();
    void CheckAuthState();
    void SubscribeOnFBLogin(engine::Button* button);
    void StartUpdateFinished();
    void DelayedLoginButtonEnable();
    void HideLoginImmediately();
    void CheckFbButtonAnimator();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAuthorizationStarted(const AutorizationProcessStarted&);
    void OnAuthorizationComplete(const AutorizationProcessComplete&) { CheckAuthState(); }
    static void Play(engine::GameObject* go, const char* state);

    CurrentViewState _awaitAuthViewState = CurrentViewState::None;
    CurrentViewState _loginButtonState = CurrentViewState::None;
    static inline engine::Ref<FBButtonsAndViews> _instance;
};

}  // namespace mx
