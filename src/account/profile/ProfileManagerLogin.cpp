// The profile manager's login flow: the device and social authorizations, the links of social
// accounts, the authorization process up to its completion, and the profile download that starts
// the login sync.
#include "src/account/profile/ProfileManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Waits.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequest.h"
#include "src/account/protocol/AuthAppleRequestDTO.h"
#include "src/account/protocol/AuthFacebookRequestDTO.h"
#include "src/account/protocol/AuthGoogleRequestDTO.h"
#include "src/account/protocol/AuthRequestDTO.h"
#include "src/account/protocol/FBLinkResponse.h"
#include "src/account/protocol/LinkAppleRequestDTO.h"
#include "src/account/protocol/LinkRequestDTO.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/TokenHelper.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/ProfileManagerSupport.h"
#include "src/account/profile/ProfileSettings.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/QuorExt.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"

namespace mx {

using namespace profile_support;

// ---------------------------------------------------------------- device authorization

void ProfileManager::FirstAuthorization() {
    // A kept but refused reply counts like none, so this tries again until one authorization has
    // succeeded and does nothing afterwards.
    if (!_authResponse || !_authResponse->success) Authorization(false, false);
}

void ProfileManager::Authorization(bool erase, bool keep) {
    // Each call from outside starts a new row of repeats at 0; only RepeatAuthorization raises the
    // count.
    Authorize(erase, keep, 0);
}

void ProfileManager::AurorizationAsNewAccount() {
    // The same flags as the repeat after status 300: keep without erase.
    Authorization(false, true);
}

void ProfileManager::Authorize(bool erase, bool keep, int repeats) {
    // Comes before the request, because it numbers this start, clears the synced state and
    // announces the process. The reply must find all of that already done.
    set_IsAutorizationProcess(true);
    bool isSocHash = false;
    const std::string credential = GetDeviceHash(isSocHash);
    const AuthRequestDTO body =
        AuthRequestDTO::Create(engine::Application::identifier(), DeviceId(), credential, isSocHash, erase, keep);
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    // The object may be destroyed before the reply comes, so the callback holds a Ref and checks
    // it. The repeat count travels in the callback as well, which gives each chain of requests its
    // own count.
    engine::Ref<ProfileManager> self(this);
    client->Auth(QuorExt::ToJson(body), [self, repeats](const engine::web::WebRequest& request) {
        ProfileManager* manager = self.Get();
        if (manager == nullptr) return;
        const int code = static_cast<int>(request.responseCode());
        const std::string& text = request.text();
        Guarded("Profile: reading the authorization reply", [&] { manager->OnDeviceAuthReply(code, text, repeats); });
    });
}

void ProfileManager::OnDeviceAuthReply(int code, const std::string& text, int repeats) {
    // The three codes that ask for another authorization are handled before the text is parsed, so
    // their body is not read and _authResponse stays as it was. They differ only in the flags of
    // the repeat: none for 205, erase for 410, keep for 300.
    switch (code) {
        case 205:
            RepeatAuthorization(code, false, false, repeats);
            return;
        case 410:
            // The service no longer takes this device's credential: the erase path that follows starts a
            // new player on this device, and the old one is out of its reach. That is a loss, logged as one.
            engine::Debug::LogError(
                std::string("Profile: the account service refused this device's credential "
                            "(status 410); this device starts over as a new player") +
                (engine::storage::SecureStorage::CredentialsLost() ? " because its secure storage was lost" : ""));
            RepeatAuthorization(code, true, false, repeats);
            return;
        case 300:
            RepeatAuthorization(code, false, true, repeats);
            return;
        default:
            break;
    }
    _authResponse = QuorExt::FromJson<AuthResponse>(text);
    if (!_authResponse) {
        engine::Debug::LogError("Profile: the authorization reply (status " + std::to_string(code) +
                                ") could not be read");
        return;
    }
    if (!_authResponse->success) {
        engine::Debug::Log("Profile: the authorization was refused (status " + std::to_string(code) + ")");
        return;
    }
    // Passes on a copy, so the reply stays the same while it is used even if something called on
    // the way replaces _authResponse.
    const AuthResponse reply = *_authResponse;
    TakeAuthorization(reply, false);
}

void ProfileManager::RepeatAuthorization(int code, bool erase, bool keep, int repeats) {
    // The service may keep answering "again" for ever; the install gives up after a few in a row.
    if (repeats >= ProfileSettings::Current().authRepeatLimit) {
        // With a limit of 3, the answers that arrive with repeats 0, 1 and 2 each lead to another
        // request. The one with repeats 3 ends here and is reported as 4 times in a row.
        ReportAuthorizationFailed("the account service asked for another authorization " + std::to_string(repeats + 1) +
                                  " times in a row (last status " + std::to_string(code) + ")");
        return;
    }
    engine::Debug::Log("Profile: authorizing again (status " + std::to_string(code) + ")");
    Authorize(erase, keep, repeats + 1);
}

// The common end of the device and the social sign-ins. It returns false before anything is
// changed when the user or the access token is missing; otherwise it takes over the tokens and
// starts the wait for the game service.
bool ProfileManager::TakeAuthorization(const AuthResponse& reply, bool storeSocialHash) {
    if (!reply.user) {
        engine::Debug::LogError("Profile: a successful authorization reply without its user");
        return false;
    }
    if (!HasText(reply.accessToken)) {
        engine::Debug::LogError("Profile: a successful authorization reply without an access token");
        return false;
    }
    // This part is optional: a reply without a Facebook token still authorizes, it just leaves the
    // stored long-lived token and the avatar alone.
    if (HasText(reply.user->fbAccessToken)) {
        TokenHelper::UpdateLLTokenInPrefs(_userN, *reply.user->fbAccessToken);
        if (IProfileSocial* social = Social()) social->GetAvatar(reply.user->facebook.value_or(""));
    }
    // Only the social sign-ins ask for this. From then on GetDeviceHash returns the social hash,
    // so the next device authorization signs in with it instead of the device hash.
    if (storeSocialHash && HasText(reply.user->socialAuthHash)) {
        StoreCredential(PrefsKeys::SocHash, *reply.user->socialAuthHash);
    }
    // The token has to reach the client before AwaitGSList starts, since that routine may find the
    // address already assigned and request the profile straight away.
    if (ProfileServerCommands* client = Client()) client->SetToken(*reply.accessToken);
    StartCoroutine(AwaitGSList());
    return true;
}

// ---------------------------------------------------------------- social authorization

void ProfileManager::AuthoriztaionWithFB(std::optional<std::string> token) {
    // The attempt number and the old synced state are only placeholders here; the first try fills
    // them in below.
    AuthorizeWithFacebook(std::move(token), false, 0, false);
}

void ProfileManager::AuthorizeWithFacebook(std::optional<std::string> token, bool retried, std::uint64_t attempt,
                                           bool syncEndedBefore) {
    if (!HasText(token)) {
        engine::Debug::LogError(" - Auth token not available");
        // On the first try nothing has been started yet, so the log line is enough. On the retry
        // the process is already running and has to be ended with a report. The scene check below
        // follows the same rule.
        if (retried) SocialSignInFailed("no Facebook token to sign in with", attempt, syncEndedBefore);
        return;
    }
    if (engine::SceneManager::GetActiveScene().name() != IMenuSceneLoader::kMainMenuScene) {
        if (retried) SocialSignInFailed("the menu scene is no longer active", attempt, syncEndedBefore);
        return;
    }
    // Only the first try opens a process. The retry keeps its number and saved state; opening
    // another would save the flag that the first one has already cleared.
    if (!retried) {
        // Read before the setter, which clears _isSyncEnded. The attempt number is read after it,
        // because the setter is what raises _processStarts.
        syncEndedBefore = _isSyncEnded;
        set_IsAutorizationProcess(true);
        attempt = _processStarts;
    }
    AuthFacebookRequestDTO body;
    body.accessToken = token;
    body.appId = engine::Application::identifier();
    body.deviceId = DeviceId();
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    engine::Ref<ProfileManager> self(this);
    client->AuthFB(QuorExt::ToJson(body), [self, retried, attempt, syncEndedBefore](const engine::web::WebRequest& r) {
        ProfileManager* manager = self.Get();
        if (manager == nullptr) return;
        const std::string& text = r.text();
        Guarded("Profile: reading the Facebook authorization reply",
                [&] { manager->OnFacebookAuthReply(text, retried, attempt, syncEndedBefore); });
    });
}

void ProfileManager::OnFacebookAuthReply(const std::string& text, bool retried, std::uint64_t attempt,
                                         bool syncEndedBefore) {
    std::optional<AuthResponse> reply = QuorExt::FromJson<AuthResponse>(text);
    // A success without a user counts as unreadable and may be retried. A refusal without a user
    // is still a valid answer and goes on to the refusal below.
    if (!reply || (reply->success && !reply->user)) {
        engine::Debug::LogError("Profile: the Facebook authorization reply could not be read");
        // The token tried may have been a stale long-lived one: one more try with the SDK's own token.
        if (!retried) {
            IProfileSocial* social = Social();
            // The retry passes true for retried, so a second unreadable reply ends the sign-in.
            // Without a social service the token is empty, and the call reports the failure
            // itself.
            AuthorizeWithFacebook(social ? social->GetAvailableToken(_userN, true) : std::nullopt, true, attempt,
                                  syncEndedBefore);
            return;
        }
        SocialSignInFailed("the Facebook authorization reply could not be read", attempt, syncEndedBefore);
        return;
    }
    if (!reply->success) {
        SocialSignInFailed("the account service refused the Facebook sign-in", attempt, syncEndedBefore);
        return;
    }
    if (!HasText(reply->accessToken)) {
        SocialSignInFailed("the Facebook authorization reply carries no access token", attempt, syncEndedBefore);
        return;
    }
    // Replaced only after all the checks, so a failed sign-in leaves the earlier account's reply
    // in place. The true stores the social hash for later device authorizations.
    _authResponse = *reply;
    TakeAuthorization(*reply, true);
}

void ProfileManager::AuthorizationWithApple(std::optional<std::string> token) {
    AuthorizeWithSocial(Network::Apple, std::move(token));
}

void ProfileManager::AuthorizationWithGoogle(std::optional<std::string> token) {
    AuthorizeWithSocial(Network::Google, std::move(token));
}

void ProfileManager::AuthorizeWithSocial(Network network, std::optional<std::string> token) {
    // The order matters as for Facebook: the setter clears the synced state and raises the count,
    // so the first is read before it and the second after it.
    const bool syncEndedBefore = _isSyncEnded;
    set_IsAutorizationProcess(true);
    const std::uint64_t attempt = _processStarts;
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    engine::Ref<ProfileManager> self(this);
    // Shared by both networks; the network is captured because the reply is judged and named by
    // it.
    auto onReply = [self, network, attempt, syncEndedBefore](const engine::web::WebRequest& r) {
        ProfileManager* manager = self.Get();
        if (manager == nullptr) return;
        const int code = static_cast<int>(r.responseCode());
        const std::string& text = r.text();
        Guarded("Profile: reading the social authorization reply",
                [&] { manager->OnSocialAuthReply(network, code, text, attempt, syncEndedBefore); });
    };
    // The other branch serves Google. Facebook does not come through here, as it has its own path
    // with the retry.
    if (network == Network::Apple) {
        client->AuthApple(
            QuorExt::ToJson(AuthAppleRequestDTO::Create(token, engine::Application::identifier(), DeviceId())),
            onReply);
    } else {
        AuthGoogleRequestDTO body;
        body.accessToken = token;
        body.appId = engine::Application::identifier();
        body.deviceId = DeviceId();
        client->AuthGoogle(QuorExt::ToJson(body), onReply);
    }
}

void ProfileManager::OnSocialAuthReply(Network network, int code, const std::string& text, std::uint64_t attempt,
                                       bool syncEndedBefore) {
    const char* name = NetworkName(static_cast<int>(network));
    // Statuses 205 and 410 fall back to the device authorization with the flags OnDeviceAuthReply
    // uses for them. That opens a new process with the repeat count at 0, so this attempt is not
    // reported as failed.
    if (code == 205) {
        Authorization(false, false);
        return;
    }
    if (code == 410) {
        Authorization(true, false);
        return;
    }
    // Only Google's 300 ends here. The same status for Apple goes on to the parsing and is judged
    // by its text.
    if (code == 300 && network == Network::Google) {
        engine::Debug::LogError("RESPONSE CODE 300!!!!!!!!!");
        SocialSignInFailed("the account service answered 300 to the Google sign-in", attempt, syncEndedBefore);
        return;
    }
    std::optional<AuthResponse> reply = QuorExt::FromJson<AuthResponse>(text);
    // Both parts TakeAuthorization insists on are checked here first, so a success that lacks one
    // is reported as a failure before _authResponse is touched.
    if (!reply || (reply->success && (!reply->user || !HasText(reply->accessToken)))) {
        SocialSignInFailed(std::string("the ") + name + " authorization reply could not be read", attempt,
                           syncEndedBefore);
        return;
    }
    if (!reply->success) {
        SocialSignInFailed(std::string("the account service refused the ") + name + " sign-in", attempt,
                           syncEndedBefore);
        return;
    }
    _authResponse = *reply;
    TakeAuthorization(*reply, true);
}

// If this attempt was start 4 and another authorization has since raised _processStarts to 5, the
// synced flag belongs to start 5 and is left alone. The flag is written directly because
// set_IsSyncEnded would run the completion check and could announce a completed authorization.
void ProfileManager::SocialSignInFailed(const std::string& reason, std::uint64_t attempt, bool syncEndedBefore) {
    // The previous authorization (reply, token, synced state) stays; only this attempt's flags go back,
    // and only when no other authorization has started since.
    if (attempt == _processStarts) _isSyncEnded = syncEndedBefore;
    ReportAuthorizationFailed(reason);
}

// ---------------------------------------------------------------- links

void ProfileManager::OnLogginInToFB(std::string token) {
    OnLoggedIn(Network::Facebook, std::move(token));
}
void ProfileManager::OnLogginInToApple(std::string token) {
    OnLoggedIn(Network::Apple, std::move(token));
}
void ProfileManager::OnLogginInToGoogle(std::string token) {
    OnLoggedIn(Network::Google, std::move(token));
}

void ProfileManager::OnLoggedIn(Network network, std::string token) {
    // A link needs an account to attach to, so a social sign-in heard before the authorization is
    // dropped without a message.
    if (!IsAutorized()) return;
    // Makes the login sync that follows the link count as a first authorization. It is stored in
    // the preferences, so it also holds after a restart.
    set_IsFirstAuth(true);
    // The first request does not erase. If the service answers with a conflict, OnLinkReply lets
    // the player choose.
    AddLink(network, std::move(token), false);
}

void ProfileManager::AddLinkToFb(std::string token, bool erase) {
    AddLink(Network::Facebook, std::move(token), erase);
}
void ProfileManager::AddLinkToApple(std::string token, bool erase) {
    AddLink(Network::Apple, std::move(token), erase);
}
void ProfileManager::AddLinkToGoogle(std::string token, bool erase) {
    AddLink(Network::Google, std::move(token), erase);
}

void ProfileManager::AddLink(Network network, std::string token, bool erase) {
    if (!IsAutorized()) {
        engine::Debug::LogWarning("Link can't be before base Authorize'");
        return;
    }
    set_IsAutorizationProcess(true);
    bool isSocHash = false;
    // The link request carries the credential of the current account next to the social token;
    // isSocHash tells which of the two hashes it is.
    const std::string credential = GetDeviceHash(isSocHash);
    const std::string appId = engine::Application::identifier();
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    engine::Ref<ProfileManager> self(this);
    // Token and erase are captured because a conflict answer needs both: the token to repeat the
    // link or to sign in with, and erase to tell whether the choice was already made.
    auto onReply = [self, network, token, erase](const engine::web::WebRequest& r) {
        ProfileManager* manager = self.Get();
        if (manager == nullptr) return;
        const int code = static_cast<int>(r.responseCode());
        const std::string& text = r.text();
        Guarded("Profile: reading the link reply", [&] { manager->OnLinkReply(network, token, erase, code, text); });
    };
    // Facebook and Google share one request type, while Apple's link has its own. The arguments
    // are the same for all three.
    switch (network) {
        case Network::Facebook:
            client->LinkFB(
                QuorExt::ToJson(LinkRequestDTO::Create(appId, DeviceId(), credential, isSocHash, token, erase)),
                onReply);
            break;
        case Network::Apple:
            client->LinkApple(
                QuorExt::ToJson(LinkAppleRequestDTO::Create(appId, DeviceId(), credential, isSocHash, token, erase)),
                onReply);
            break;
        case Network::Google:
            client->LinkGoogle(
                QuorExt::ToJson(LinkRequestDTO::Create(appId, DeviceId(), credential, isSocHash, token, erase)),
                onReply);
            break;
    }
}

// Sorts the answer to a link request. 409 means a conflict and offers a choice, 200 stores the
// social hash and authorizes the device again, and any other status is only logged.
void ProfileManager::OnLinkReply(Network network, const std::string& token, bool erase, int code,
                                 const std::string& text) {
    if (code == 409) {
        // A link that already asked to erase must not offer the choice again, or the popup and the
        // request could follow each other without end.
        if (erase) {
            engine::Debug::LogWarning("erase call loop");
            return;
        }
        IProfileSocial* social = Social();
        if (social == nullptr) {
            engine::Debug::LogWarning("Profile: no social screens registered; the link conflict is not offered");
            return;
        }
        // The buttons are pressed long after this call has returned, so each holds its own copy of
        // the token and a Ref that is checked before use.
        engine::Ref<ProfileManager> self(this);
        ReturnOrLinkToSocPopupData data;
        data.MessageType = network == Network::Facebook ? LoginPoppupType::FBLinkAuth
                           : network == Network::Apple  ? LoginPoppupType::AppleLinkAuth
                                                        : LoginPoppupType::GoogleLinkAuth;
        // The left button repeats the link with erase set. The right one gives up the link and
        // signs in as the social account's own player.
        data.LeftBtn = [self, network, token] {
            if (ProfileManager* manager = self.Get()) manager->AddLink(network, token, true);
        };
        data.RightBtn = [self, network, token] {
            ProfileManager* manager = self.Get();
            if (manager == nullptr) return;
            switch (network) {
                case Network::Facebook:
                    manager->AuthoriztaionWithFB(token);
                    break;
                case Network::Apple:
                    manager->AuthorizationWithApple(token);
                    break;
                case Network::Google:
                    manager->AuthorizationWithGoogle(token);
                    break;
            }
        };
        social->FastShowReturnOrLinkToSoc(data);
        return;
    }
    if (code != 200) {
        engine::Debug::Log("Profile: the link was not made (status " + std::to_string(code) + ")");
        return;
    }
    std::optional<FBLinkResponse> reply = QuorExt::FromJson<FBLinkResponse>(text);
    if (!reply) {
        engine::Debug::LogError("Profile: the link reply could not be read");
        return;
    }
    // Has to be stored before the authorization below, which reads its credential through
    // GetDeviceHash. Without a hash in the reply, that authorization uses whatever credential is
    // already stored.
    if (HasText(reply->socialAuthHash)) {
        StoreCredential(PrefsKeys::SocHash, *reply->socialAuthHash);
    } else {
        engine::Debug::LogError("Profile: the link reply carries no social hash");
    }
    // The device authorization again, now with the social hash in place of the device hash.
    Authorization(false, false);
}

void ProfileManager::CancelLogin() {
    // Only the process flag goes down. The synced state and the counters stay, and no event is
    // raised.
    _isAutorizationProcess = false;
}

void ProfileManager::AlreadySignIn() {
    AlreadySignInEvent.Invoke();
}

// ---------------------------------------------------------------- the process and its completion

void ProfileManager::set_IsAutorizationProcess(bool value) {
    _isAutorizationProcess = value;
    // Clearing the flag does nothing more. Only true opens a process, with its new number, its
    // reset state and its announcement.
    if (!value) return;
    // This number identifies the start. A social sign-in remembers it and compares it on failure
    // to see whether a newer one has taken over.
    ++_processStarts;
    // A new authorization gets its full number of sync passes again: SyncPass is back at 1.
    _resyncPasses = 0;
    if (IProfileSocial* social = Social()) social->FBAwaitInitiated();
    // Cleared before the event, so listeners that ask during it already see the sync as not ended.
    _isSyncEnded = false;
    EventManager::Instance().Invoke(AutorizationProcessStarted());
}

void ProfileManager::set_IsSyncEnded(bool value) {
    _isSyncEnded = value;
    // Both this setter and set_IsResyncProfile end in the same check, so completion is decided in
    // one place whichever flag changes last.
    CheckAuthorizationProcess();
}

void ProfileManager::set_IsResyncProfile(bool value) {
    _isResyncProfile = value;
    CheckAuthorizationProcess();
}

void ProfileManager::CheckAuthorizationProcess() {
    // A wanted resync goes first: the menu is reloaded and completion is held back, even if the
    // sync has already been marked as ended.
    if (_isResyncProfile) {
        if (auto* loader = AllServices::Container().Single<IMenuSceneLoader>()) {
            loader->LoadMainMenuSceneDirectlySync();
        } else {
            engine::Debug::LogError("Profile: no scene loader registered; the menu cannot be reloaded for the resync");
        }
        return;
    }
    if (!_isSyncEnded) return;
    // Cleared before the event, so its listeners find the process over. CheckNews is one of them
    // and asks for the news at this point.
    _isAutorizationProcess = false;
    EventManager::Instance().Invoke(AutorizationProcessComplete());
    if (OrderActions* order = OrderActions::Instance()) {
        // Comes after the event, so the bus listeners have run before the start-game order learns
        // of the completed authorization.
        order->StartGameState.ChangeState(OrderActions::Conditions::ProfileAutorizeComplete);
    }
}

void ProfileManager::CheckResyncProfile() {
    if (!_isResyncProfile) return;
    engine::Debug::Log("CheckResyncProfile");
    // Written directly, since the setter would run the completion check and could announce a
    // completed process before the second sync has run.
    _isResyncProfile = false;
    // Raises SyncPass: 1 after the authorization, 2 after the first resync and 3 after the second,
    // which is kMaxSyncPasses.
    ++_resyncPasses;
    // No new authorization: the second sync runs with the token of the last one.
    StartCoroutine(AwaitGSList());
}

void ProfileManager::ReportAuthorizationFailed(const std::string& reason) {
    engine::Debug::LogError("Profile: authorization failed: " + reason);
    // Cleared before the event, so a handler may start another authorization at once. Clearing it
    // afterwards would wipe the flag that new start has just set.
    _isAutorizationProcess = false;
    AuthorizationFailedEvent.Invoke(reason);
}

// ---------------------------------------------------------------- profile download and the sync

engine::Routine ProfileManager::AwaitGSList() {
    // Once the address is assigned the loop is skipped, so a resync pass goes straight to the
    // profile download.
    while (ProfileServerCommands::GameServiceNotAssigned()) {
        // The list is asked for at wake; a list that failed is asked for again, once a second, rather
        // than waiting for an address that can no longer come.
        if (_serviceList == ListState::Failed || _serviceList == ListState::NotAsked) {
            engine::Debug::LogWarning("Profile: no game-service address yet; asking for the service list again");
            RequestServicesList();
            // Keeps the requests at least a second apart when they fail quickly or no client is
            // there. A request still pending after that second is then polled once per frame in
            // the other branch.
            co_await engine::WaitForSeconds(1.0f);
        } else {
            co_await engine::NextFrame{};
        }
    }
    engine::Ref<ProfileManager> self(this);
    // The sync starts from the reply, so LatestProfileResponse has been updated by then if the
    // text could be read.
    DownloadProfile([self](const std::string&) {
        if (ProfileManager* manager = self.Get()) manager->StartSync();
    });
}

void ProfileManager::DownloadProfile(std::function<void(const std::string&)> callback) {
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    // Gives each download its own number. With requests 1 and 2 in flight, reply 2 may come first
    // and still finds its own callback.
    const int request = ++_profileRequests;
    // The caller's callback waits here instead of in the reply's lambda, because that one may
    // capture plain values only: the instance id and the request number.
    _profileCallbacks[request] = std::move(callback);
    client->GetProfile([id = GetInstanceID(), request](const std::string& text) {
        ProfileManager* manager = Alive(id);
        if (manager == nullptr) return;
        // Takes the callback out of the map before it runs. It can therefore run only once, and it
        // may start another download without disturbing the map while its own entry is in use.
        auto pending = manager->_profileCallbacks.extract(request);
        Guarded("Profile: reading the profile", [&] {
            if (std::optional<ProfileResponse> reply = QuorExt::FromJson<ProfileResponse>(text)) {
                // Stored before the callback below, which can then rely on LatestProfileResponse
                // matching the text it gets.
                manager->ProfileUpdated(*reply);
            } else {
                engine::Debug::LogError("Profile: the profile reply could not be read");
            }
            // Runs for an unreadable reply too. LatestProfileResponse then still holds the
            // previous profile, or nothing if none has been read in this run.
            if (!pending.empty() && pending.mapped()) pending.mapped()(text);
        });
    });
}

void ProfileManager::ProfileUpdated(const ProfileResponse& response) {
    _profileResponse = response;
    engine::Debug::Log("Profile updated: profile " +
                       (response.profile ? std::to_string(response.profile->id) : std::string("none")) +
                       (response.isNew ? " (new)" : ""));
}

void ProfileManager::StartSync() {
    // Looked up at each start, so every pass uses the service that is registered at that moment.
    ILoginSync* sync = LoginSync();
    if (sync == nullptr) {
        engine::Debug::LogError("Profile: no login sync registered; the authorization cannot complete");
        return;
    }
    // The routine may run on over many frames, so it gets a Ref, through which it can tell when
    // the manager is gone. It ends the process through the setters of the sync and resync flags.
    StartCoroutine(sync->SyncProfile(engine::Ref<ProfileManager>(this)));
}

}  // namespace mx
