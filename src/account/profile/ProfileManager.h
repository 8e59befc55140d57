#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/account/protocol/AuthResponse.h"
#include "src/account/protocol/GameServicesResponse.h"
#include "src/account/protocol/NewsArray.h"
#include "src/account/protocol/ProfileResponse.h"
#include "src/account/profile/LoginPoppupType.h"
#include "src/account/profile/PendingReplies.h"
#include "src/account/profile/PlayerStats.h"
#include "src/account/profile/ProfilePreferences.h"
#include "src/frame/BusEvents.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/Singleton.h"
#include "src/frame/order/IOrderProfile.h"

namespace mx {

class ILoginSync;
class IProfileSocial;
class ICustomiztionController;

// The player's account session with the backend for the whole run: the install's identity (device id,
// device hash, social hash), the nickname and the country; the game-service address from the service
// list; the device and social authorizations and the links of Facebook, Apple and Google accounts; and,
// after each successful authorization, the profile download that starts the login sync.
//
// It also keeps the player's statistics and the two synced preference sets (the profile set of settings
// and customization choices, the bought set of bought items) with their uploads, and compares them
// with the server's copy for the login sync (ProfileManagerPreferences.cpp).
//
// Credentials: "DeviceHash" and "SocHash" live in the engine's secure storage; neither they, the access
// token nor a reply's user record is written to the log. The login sync's routine comes from
// ILoginSync, the social screens and sign-in wrappers from IProfileSocial, the scene loader from
// IMenuSceneLoader, the menu objects the sets are built from (customization, garage, tricks, levels,
// animations) from their interfaces, all looked up in the service container when needed.
//
// Tells the rest of the game through the bus (ProfileChanged, AutorizationProcessStarted,
// AutorizationProcessComplete), its component events, and the start-game order (ProfileAutorizeComplete
// once an authorization has been synced). Main thread only.
class ProfileManager : public Singleton<ProfileManager>, public IOrderProfile, public IProfilePrefsSync {
public:
    ProfileManager() = default;
    ProfileManager(const ProfileManager&) = default;

    static constexpr const char* kLastNewsKey = "LastNews";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- identity ----
    // The stored "DeviceId", else the platform's device identifier, stored then; cached.
    std::string DeviceId();
    // The social hash when one is stored (isSocHash true); else the device hash, made once per install.
    std::string GetDeviceHash(bool& isSocHash);

    // ---- authorization ----
    void FirstAuthorization() override;
    void Authorization(bool erase, bool keep) override;
    void AurorizationAsNewAccount();
    void CheckResyncProfile() override;
    // Sign in as the social account's own player. A refused or unreadable reply is reported through
    // AuthorizationFailedEvent and leaves the previous authorization in place.
    void AuthoriztaionWithFB(std::optional<std::string> token);
    void AuthorizationWithApple(std::optional<std::string> token);
    void AuthorizationWithGoogle(std::optional<std::string> token);

    // ---- links of social accounts to the authorized account ----
    void OnLogginInToFB(std::string token);
    void OnLogginInToApple(std::string token);
    void OnLogginInToGoogle(std::string token);
    void AddLinkToFb(std::string token, bool erase);
    void AddLinkToApple(std::string token, bool erase);
    void AddLinkToGoogle(std::string token, bool erase);
    void CancelLogin();
    void AlreadySignIn();

    // ---- news ----
    void CheckNews(const AutorizationProcessComplete& event);
    void ShowNews();

    // ---- state ----
    bool IsAutorized() const;
    std::optional<int> UserId() const;
    std::optional<int> ProfileId() const;
    std::optional<std::string> FbId() const;
    std::optional<std::string> GsiId() const;
    std::optional<std::string> GsiToken() const;
    bool IsFbLinked() const;
    bool IsAppleLinked() const;
    bool IsGoogleLinked() const;
    bool IsHaveSoc() const;
    // The next login sync counts as a first authorization of this install ("LogedInToFB" is 0).
    bool IsFirstAuth() const;
    void set_IsFirstAuth(bool value);
    bool IsAutorizationProcess() const { return _isAutorizationProcess; }
    void set_IsAutorizationProcess(bool value);
    bool IsSyncEnded() const { return _isSyncEnded; }
    void set_IsSyncEnded(bool value);
    bool IsResyncProfile() const override { return _isResyncProfile; }
    void set_IsResyncProfile(bool value);
    const std::optional<ProfileResponse>& LatestProfileResponse() const { return _profileResponse; }
    const std::optional<AuthResponse>& LatestAuthResponse() const { return _authResponse; }
    const std::optional<GameServicesResponse>& GameServices() const { return _gameServicesResponse; }

    // ---- the login sync's support ----
    // GET "/profile": a readable reply becomes LatestProfileResponse, then the callback gets the text.
    void DownloadProfile(std::function<void(const std::string&)> callback);
    void ProfileUpdated(const ProfileResponse& response);
    // Waits for the game-service address, downloads the profile and starts the login sync.
    engine::Routine AwaitGSList();

    // The pass of the login sync now running: 1 after an authorization, one more for each resync that
    // followed it. The sync completes at kMaxSyncPasses even when the server still differs.
    int SyncPass() const { return _resyncPasses + 1; }
    static constexpr int kMaxSyncPasses = 3;

    // ---- synced preferences and uploads ----
    using TextCallback = std::function<void(const std::string&)>;
    // The six integer settings sent with every full preferences upload while they are stored.
    static constexpr const char* kSyncedIntKeys[6] = {"BestScore_CoreMX", "prefs01FlipInput", "SenseValue",
                                                      "StableValue",      "FMXMXMode",        "LastTutorial"};

    // Records choices in the profile set (not yet uploaded).
    void UpdatePrefs(const Preference& pref);
    void UpdatePrefs(const std::vector<Preference>& prefs);
    // IProfilePrefsSync: records a bought key in the bought set; uploads the profile, then the
    // preferences.
    void UpdateBoughtPrefs(const std::string& key) override;
    void RemoveBoughtPrefs(const std::string& key) override;
    void SaveToServer() override;
    // POST "/preferences" of the not yet uploaded bought entries and, unless isOnlyBought, of the six
    // integer settings and the not yet uploaded profile entries. Only a successful reply marks the sent
    // entries uploaded (those whose value is still the sent one); the callback gets every reply's text.
    void UploadPreferences(TextCallback callback, bool isOnlyBought);
    // POST "/profile" with the nicknames and the geolocation's country and city; when the lookup
    // fails, without them. The callback gets the reply's text.
    void UploadProfile(TextCallback callback);
    // Stores both names (nothing as empty text), uploads the profile when asked, raises ProfileChanged.
    void EditNicknames(std::optional<std::string> nickname, std::optional<std::string> inst, bool isUpload);
    // Rebuild the sets from the local state; every entry is then not yet uploaded.
    void SetupProfilePrefs();
    void SetupBoughtPrefs();
    // Developer check of the leaderboard endpoints.
    void DownloadLeaderboard();

    // ---- comparison with the server's preferences (the login sync) ----
    // Writes the server's values of the known keys to the store; true when anything changed locally.
    bool SetPlayerPrefs(const std::vector<Preference>& serverPrefs);
    void SetIntPref(bool& needReload, PreferenceTable& table, const std::string& key);
    void SetFloatPref(bool& needReload, PreferenceTable& table, const std::string& key);
    void SetStringPref(bool& needReload, PreferenceTable& table, const std::string& key);
    void SetPreferences(bool& needReload, PreferenceTable& table, const std::vector<Preference>& prefs);
    void SyncCustomizeBought(bool& hasChanged, PreferenceTable& table, ICustomiztionController& controller);

    mx::PlayerStats& PlayerStats() { return _playerStats; }
    const mx::PlayerStats& PlayerStats() const { return _playerStats; }

    std::string Country;
    std::string Nickname = "Guest00000";
    std::optional<std::string> InstNickname;
    // Raised by AlreadySignIn.
    engine::Event<> AlreadySignInEvent;
    // Raised by the login sync with the profile it ended on.
    engine::Event<const ProfileResponse&> ProfileResponseEvent;
    // Raised when an authorization or link ends without authorizing (the reason, for the screens and the
    // log); the process flag is cleared and any previous authorization stays in force.
    engine::Event<std::string> AuthorizationFailedEvent;
    // While false, the customization controllers stay out of the synced sets (the login sync's flag).
    bool IsCustomizersUpdated = true;
    // The login sync's readiness poll interval, seconds.
    float _wait = 0.3f;
    // The profile set and the bought set.
    ProfilePreferences _profilePrefs;
    ProfilePreferences _boughtPrefs;

private:
    enum class Network { Facebook, Apple, Google };
    enum class ListState { NotAsked, Pending, Failed, Done };

    void SetNicknames();
    void RequestServicesList();
    void OnServicesList(const std::string& text);

    // The device authorization; `repeats` counts the answers in a row that asked for another one.
    void Authorize(bool erase, bool keep, int repeats);
    void OnDeviceAuthReply(int code, const std::string& text, int repeats);
    void RepeatAuthorization(int code, bool erase, bool keep, int repeats);
    // A success reply read: takes its token and starts the wait for the game service.
    bool TakeAuthorization(const AuthResponse& reply, bool storeSocialHash);

    void AuthorizeWithFacebook(std::optional<std::string> token, bool retried, std::uint64_t attempt,
                               bool syncEndedBefore);
    void OnFacebookAuthReply(const std::string& text, bool retried, std::uint64_t attempt, bool syncEndedBefore);
    void AuthorizeWithSocial(Network network, std::optional<std::string> token);
    void OnSocialAuthReply(Network network, int code, const std::string& text, std::uint64_t attempt,
                           bool syncEndedBefore);
    void SocialSignInFailed(const std::string& reason, std::uint64_t attempt, bool syncEndedBefore);

    void OnLoggedIn(Network network, std::string token);
    void AddLink(Network network, std::string token, bool erase);
    void OnLinkReply(Network network, const std::string& token, bool erase, int code, const std::string& text);

    void ReportAuthorizationFailed(const std::string& reason);
    void CheckAuthorizationProcess();
    void StartSync();
    void OnNews(const std::string& text);
    void OnShowNewsReply(const std::string& text);
    engine::Routine UploadProfileRoutine(TextCallback callback);
    void OnPreferencesReply(const std::string& text, const PreferenceTable& profileSent,
                            const PreferenceTable& boughtSent, const TextCallback& callback);

    // The live manager of that instance id, or null once it is gone. The client's text replies reach the
    // manager this way: those callbacks capture plain values only, because GCC 12 destroys a temporary of
    // the client's text path twice, which only a trivially copyable callback survives.
    static ProfileManager* Alive(int instanceId);

    static ILoginSync* LoginSync();
    static IProfileSocial* Social();
    static const QuorServices::Authoriztaion::User* UserOf(const std::optional<AuthResponse>& reply);

    bool _isAutorizationProcess = false;
    bool _isSyncEnded = false;
    bool _isResyncProfile = false;
    std::optional<AuthResponse> _authResponse;
    std::optional<GameServicesResponse> _gameServicesResponse;
    std::optional<ProfileResponse> _profileResponse;
    std::optional<NewsArray> _news;
    static constexpr int _userN = 0;
    std::string _deviceId;
    ListState _serviceList = ListState::NotAsked;
    // Counts the starts of authorizations and links, so a late failure only restores what it changed.
    std::uint64_t _processStarts = 0;
    // Callbacks of profile downloads still in flight, by request number.
    std::unordered_map<int, std::function<void(const std::string&)>> _profileCallbacks;
    int _profileRequests = 0;
    bool _subscribed = false;
    int _resyncPasses = 0;
    mx::PlayerStats _playerStats;
    // Replies of the preference and profile uploads in flight.
    PendingReplies _uploads;

    static inline std::unordered_map<int, engine::Ref<ProfileManager>> _live;
};

}  // namespace mx
