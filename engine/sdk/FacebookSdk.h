#pragma once
// Facebook sign-in as the game sees it. Every callback arrives on the main thread,
// at the start of a later frame, as the real SDK delivers them.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ShareDialogMode { AUTOMATIC = 0, NATIVE = 1, WEB = 2, FEED = 3 };
enum class HttpMethod { GET = 0, POST = 1, DELETE = 2 };

struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
    std::vector<std::string> Permissions;
};

struct FacebookLoginResult {
    bool Cancelled = false;
    std::string Error;  // empty on success or cancel
    std::optional<FacebookAccessToken> AccessToken;
};

struct FacebookGraphResult {
    std::string Error;      // empty on success
    std::string RawResult;  // the JSON text of the reply
    nlohmann::json ResultDictionary;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetShareDialogMode(ShareDialogMode mode) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> callback) = 0;
    // Graph API request of a path such as "/me?fields=id,name,email".
    virtual void API(const std::string& query, HttpMethod method,
                     std::function<void(const FacebookGraphResult&)> callback) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

class FacebookSdk {
public:
    // The SDK in use: the local stand-in unless replaced.
    static IFacebookSdk& Instance();
    static void SetInstance(std::unique_ptr<IFacebookSdk> sdk);
};

}  // namespace engine
