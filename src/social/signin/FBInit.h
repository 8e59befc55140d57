#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "src/frame/BusEvents.h"
#include "src/social/signin/ISocialInit.h"

namespace engine {
struct FacebookGraphResult;
struct FacebookLoginResult;
}  // namespace engine

namespace mx {

// The Facebook sign-in of the menu scene: starts the SDK's login, fetches the signed-in profile once
// after each change of the SDK's state (name and picture), hands the token to link to the profile
// manager (LoggedInToFB) or tells it the player was signed in already, posts the e-mail address, and
// signs out of the SDK when an authorization ends without a Facebook link.
class FBInit : public engine::MonoBehaviour, public ISocialInit {
public:
    FBInit() = default;
    FBInit(const FBInit&) = default;

    // The scene's, else a new scene object "FBInit" carrying one.
    static FBInit* Instance();

    std::string UserName;
    std::shared_ptr<engine::Texture2D> UserAvatar;

    static inline engine::Event<> StartLoginEvent;
    static inline engine::Event<> GeneralIsInitializedEvent;
    static inline engine::Event<std::shared_ptr<engine::Texture2D>> AvatarDownloaded;
    // True when a sign-in result is about to be linked, false when none will be.
    static inline engine::Event<bool> LoginToQuorServicesWillBeCalled;

    static bool SignInComplete() { return _signInComplete; }
    // Clearing it also re-arms the scene's profile fetch.
    static void set_SignInComplete(bool value);

    bool IsInitialize() const override { return true; }
    void SignIn() override;
    // Downloads the large profile picture of that Facebook user into UserAvatar.
    void GetAvatar(const std::string& facebookId);
    // The SDK's current token when forced or when no long-lived token younger than 29 days is stored
    // for the slot; else the stored one.
    static std::optional<std::string> AvailableToken(int userN, bool forceSdk);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void OnLogin(const engine::FacebookLoginResult& result);
    void OnFacebookInfo(const engine::FacebookGraphResult& result);
    void UserCallBack(const engine::FacebookGraphResult& result);
    void OnAuthorizationComplete(const AutorizationProcessComplete&);
    engine::Routine AwaitLogOut();

    bool _loged_after_start = true;
    static inline bool _signInComplete = false;
    static inline engine::Ref<FBInit> _scene;
};

}  // namespace mx
