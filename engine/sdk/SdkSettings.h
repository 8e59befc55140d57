#pragma once
// How the local SDK stand-ins behave: who signs in, what the ad network answers.
// Read from <streaming assets>/sdk_settings.json when present (see README), else the
// defaults below, which sign nobody in. Identities and tokens only ever come from
// here, never from code, and are never written to the log.
#include <map>
#include <string>

namespace engine {

struct SdkSettings {
    struct Facebook {
        bool initSucceeds = true;
        bool restoreLogin = false;  // a user is already logged in when the SDK starts
        bool cancelLogin = false;   // the player closes the login dialog
        std::string userId;
        std::string name;
        std::string email;
        std::string accessToken;  // empty: login is reported as cancelled
    } facebook;
    struct Apple {
        bool supported = true;
        std::string userId;
        std::string identityToken;  // empty: login fails with an error
        std::string email;
        std::string fullName;
        std::string credentialState = "Authorized";  // Authorized, Revoked, NotFound, Transferred, Error
        int loginErrorCode = 1001;                   // reported when login fails (1001: cancelled)
    } apple;
    struct Google {
        std::string webClientId;  // the configuration must name this id to sign in
        std::string userId;
        std::string idToken;
        std::string email;
        std::string result = "completed";        // completed, cancelled, faulted
        std::string silentResult = "completed";  // for silent sign-in
        int faultStatus = 8;                     // status code of a faulted sign-in
    } google;
    struct Push {
        std::string token;  // registration token handed out once started; empty: none
    } push;
    struct VideoAds {
        std::string gameId;  // Initialize must be called with this id (any id when empty)
        float readyAfterSeconds = 0.0f;
        // placement -> result of a show: Finished, Skipped, Failed, or NotReady
        std::map<std::string, std::string> placements{{"rewardedVideo", "Finished"}, {"video", "Finished"}};
    } videoAds;
    struct InLevelAds {
        bool loadSucceeds = true;
        float loadDelaySeconds = 0.5f;
    } inLevelAds;

    // Settings in force; loaded on first use.
    static SdkSettings Current();
    static void Set(const SdkSettings& s);
    // Back to "load from file on next use".
    static void Reset();
    static bool FromJson(const std::string& text, SdkSettings& out);
};

}  // namespace engine
