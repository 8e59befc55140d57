/*
 * Drives the Facebook login by watching the SDK's state rather than by trusting a single callback.
 * Awake starts the SDK or picks up a running one, SignIn opens the login, and Update fetches the
 * profile once it sees the SDK logged in. UserCallBack then either offers a token for linking or
 * reports an existing sign-in, depending on _signInComplete. That flag is static and outlives a
 * scene reload, while _loged_after_start belongs to the component and holds back a second fetch.
 */
#include "src/social/signin/FBInit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Waits.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/TokenHelper.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/social/SocialSettings.h"
#include "src/social/signin/SignInMail.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

engine::IFacebookSdk& Sdk() {
    return engine::FacebookSdk::Instance();
}

}  // namespace

FBInit* FBInit::Instance() {
    if (FBInit* held = _scene.Get()) return held;
    if (FBInit* found = engine::Object::FindObjectOfType<FBInit>()) {
        // Remembered so that later calls skip the scene search.
        _scene = found;
        return found;
    }
    _scene = engine::GameObject::Create("FBInit")->AddComponent<FBInit>();
    return _scene.Get();
}

void FBInit::set_SignInComplete(bool value) {
    _signInComplete = value;
    if (!value) {
        // Goes through _scene, not Instance(), so clearing the flag never creates a component.
        // Setting it to true leaves the latch alone and so causes no new fetch.
        if (FBInit* scene = _scene.Get()) scene->_loged_after_start = false;
    }
    engine::Debug::Log(std::string("_signInComplete ") + (value ? "True" : "False"));
}

void FBInit::Awake() {
    if (_scene.Get() == nullptr) _scene = this;
    UserAvatar = engine::Texture2D::Create(512, 512);
    engine::Debug::Log("Try call FB.Init()");
    engine::IFacebookSdk& sdk = Sdk();
    // Initialization finishes later, so the rest of the set-up for this case is done in
    // OnInitialized.
    if (!sdk.IsInitialized()) {
        engine::Ref<FBInit> self(this);
        sdk.Init([self] {
            if (FBInit* fb = self.Get()) fb->OnInitialized();
        });
        return;
    }
    sdk.ActivateApp();
    sdk.SetShareDialogMode(engine::ShareDialogMode::NATIVE);
    engine::Debug::Log("FB already initialized");
    // The latch starts raised, which keeps Update idle until the SDK is ready. It must be lowered
    // explicitly here, because the setter does so only for false and a restored login passes true.
    _loged_after_start = false;
    set_SignInComplete(sdk.IsLoggedIn());
    GeneralIsInitializedEvent.Invoke();
}

void FBInit::OnInitialized() {
    engine::IFacebookSdk& sdk = Sdk();
    sdk.SetShareDialogMode(engine::ShareDialogMode::NATIVE);
    if (!sdk.IsInitialized()) {
        engine::Debug::Log("Failed to Initialize the Facebook SDK");
        LoginToQuorServicesWillBeCalled.Invoke(false);
        return;
    }
    engine::Debug::Log("FB.Init Complete");
    _loged_after_start = false;
    set_SignInComplete(sdk.IsLoggedIn());
    // With a login present, this announcement is left to UserCallBack, which knows whether a token
    // will be linked.
    if (!sdk.IsLoggedIn()) LoginToQuorServicesWillBeCalled.Invoke(false);
}

void FBInit::OnEnable() {
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this, &FBInit::OnAuthorizationComplete);
}

void FBInit::OnDisable() {
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this, &FBInit::OnAuthorizationComplete);
}

void FBInit::OnDestroy() {
    if (_scene.Get() == this) _scene.Reset();
}

void FBInit::OnApplicationPause(bool paused) {
    if (paused) return;
    engine::IFacebookSdk& sdk = Sdk();
    // ActivateApp needs an initialized SDK, so on a resume before that point it waits for the Init
    // callback.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        sdk.Init([] { Sdk().ActivateApp(); });
    }
}

void FBInit::SignIn() {
    engine::Debug::Log("CallLoginToFB");
    engine::Ref<FBInit> self(this);
    Sdk().LogInWithReadPermissions({"public_profile", "email"}, [self](const engine::FacebookLoginResult& result) {
        if (FBInit* fb = self.Get()) fb->OnLogin(result);
    });
    StartLoginEvent.Invoke();
}

void FBInit::OnLogin(const engine::FacebookLoginResult&) {
    // The SDK's own state decides, not the result passed in: anything short of being logged in
    // counts as a cancelled login.
    if (!Sdk().IsLoggedIn()) {
        engine::Debug::Log("User cancelled login");
        if (SocialSignIn* social = SocialSignIn::Current()) social->CancelLoginEvent().Invoke();
        return;
    }
    // Prepares a new link even if the flag was still true: it becomes false and the latch drops,
    // so the next Update fetches the profile and UserCallBack takes the token branch.
    set_SignInComplete(false);
    engine::Ref<FBInit> self(this);
    Sdk().API("/me?fields=id,name,email", engine::HttpMethod::GET, [self](const engine::FacebookGraphResult& result) {
        if (FBInit* fb = self.Get()) fb->OnFacebookInfo(result);
    });
}

void FBInit::OnFacebookInfo(const engine::FacebookGraphResult& result) {
    if (!result.Error.empty()) return;
    // Parsing with exceptions off turns malformed text into a discarded value, which fails the
    // object test below. An account without an e-mail address in the reply posts nothing.
    const nlohmann::json reply = nlohmann::json::parse(result.RawResult, nullptr, false);
    if (!reply.is_object() || !reply.contains("email") || !reply["email"].is_string()) return;
    SignInMail::Send(reply["email"].get<std::string>(), "facebook");
}

void FBInit::Update() {
    if (!Sdk().IsLoggedIn() || _loged_after_start) return;
    // Raised before the request goes out; otherwise every frame until the reply would send another
    // one.
    _loged_after_start = true;
    engine::Debug::Log("FB.IsLoggedIn");
    engine::Ref<FBInit> self(this);
    Sdk().API("me?fields=id,name", engine::HttpMethod::GET, [self](const engine::FacebookGraphResult& result) {
        if (FBInit* fb = self.Get()) fb->UserCallBack(result);
    });
}

void FBInit::UserCallBack(const engine::FacebookGraphResult& result) {
    engine::Debug::Log("UserCallBack");
    if (!result.Error.empty()) return;
    const nlohmann::json reply = nlohmann::json::parse(result.RawResult, nullptr, false);
    if (!reply.is_object()) return;
    const std::string id = reply.value("id", std::string());
    UserName = reply.value("name", std::string());
    GetAvatar(id);
    bool willLink = false;
    // Reads the flag as it was before this reply. After a fresh login it is false, so a token is
    // looked for and willLink becomes true; after a restored login it is true and willLink stays
    // false.
    if (_signInComplete) {
        // Signed in before (a scene reload, a restored login): nothing new to link.
        if (ProfileManager* profile = Profile()) profile->AlreadySignIn();
    } else if (std::optional<std::string> token = AvailableToken(0, false)) {
        if (SocialSignIn* social = SocialSignIn::Current()) social->LoggedInToFB().Invoke(*token);
        willLink = true;
    }
    LoginToQuorServicesWillBeCalled.Invoke(willLink);
    // Must come last, since the branch above depends on the old value. From here on the same login
    // counts as known.
    set_SignInComplete(true);
}

std::optional<std::string> FBInit::AvailableToken(int userN, bool forceSdk) {
    if (!forceSdk) {
        if (std::optional<std::string> stored = TokenHelper::LLToken(userN)) {
            engine::Debug::Log("llToken setted from prefs");
            return stored;
        }
    }
    std::optional<engine::FacebookAccessToken> current = Sdk().CurrentAccessToken();
    // An empty token string counts as no token, so callers need to test only the optional.
    if (!current || current->TokenString.empty()) return std::nullopt;
    return current->TokenString;
}

void FBInit::GetAvatar(const std::string& facebookId) {
    engine::Ref<FBInit> self(this);
    engine::web::WebRequest::Get(SocialSettings::PictureUrl(facebookId))
        ->SendWebRequest([self](engine::web::WebRequest& request) {
            FBInit* fb = self.Get();
            // A failed download, like undecodable data below, raises no event. On success the
            // existing texture object is reused, so holders of the shared pointer see the new
            // picture.
            if (fb == nullptr || request.result() != engine::web::WebRequestResult::Success) return;
            if (!fb->UserAvatar) fb->UserAvatar = engine::Texture2D::Create(512, 512);
            if (!fb->UserAvatar->LoadImage(request.data())) return;
            AvatarDownloaded.Invoke(fb->UserAvatar);
        });
}

void FBInit::OnAuthorizationComplete(const AutorizationProcessComplete&) {
    ProfileManager* profile = Profile();
    // Only a completed sign-in that left the account without a Facebook link is undone here.
    if (!_signInComplete || profile == nullptr || profile->IsFbLinked()) return;
    engine::IFacebookSdk& sdk = Sdk();
    if (sdk.IsInitialized() && sdk.IsLoggedIn()) {
        sdk.LogOut();
        // The flag is not cleared at once: that would lower the latch, and while the SDK still
        // reports a login Update would fetch the profile and offer the token again.
        StartCoroutine(AwaitLogOut());
    } else {
        // No SDK session is left to wait for, so the flag can be cleared right away.
        set_SignInComplete(false);
    }
    engine::Debug::Log(std::string("LogOut FB.IsLoggedIn =") + (sdk.IsLoggedIn() ? "True" : "False"));
}

engine::Routine FBInit::AwaitLogOut() {
    while (true) {
        // The first look comes after half a second and there is no time limit. A logout that takes
        // 0.7 seconds is noticed at the second look, after about 1 second.
        co_await engine::WaitForSeconds(0.5f);
        if (!Sdk().IsLoggedIn()) {
            set_SignInComplete(false);
            co_return;
        }
    }
}

}  // namespace mx
