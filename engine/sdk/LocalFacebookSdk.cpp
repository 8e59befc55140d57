#include "engine/sdk/LocalFacebookSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/SdkSettings.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::unique_ptr<IFacebookSdk> g_sdk;

// Splits "/me?fields=id,name" into its field list.
std::vector<std::string> Fields(const std::string& query) {
    std::vector<std::string> out;
    const auto q = query.find("fields=");
    if (q == std::string::npos) return out;
    std::string rest = query.substr(q + 7);
    const auto amp = rest.find('&');
    if (amp != std::string::npos) rest = rest.substr(0, amp);
    size_t start = 0;
    while (start <= rest.size()) {
        const auto comma = rest.find(',', start);
        out.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}
}  // namespace

IFacebookSdk& FacebookSdk::Instance() {
    std::lock_guard lock(g_mutex);
    if (!g_sdk) g_sdk = std::make_unique<LocalFacebookSdk>();
    return *g_sdk;
}

void FacebookSdk::SetInstance(std::unique_ptr<IFacebookSdk> sdk) {
    std::lock_guard lock(g_mutex);
    g_sdk = std::move(sdk);
}

void LocalFacebookSdk::Init(std::function<void()> onInitComplete) {
    const SdkSettings s = SdkSettings::Current();
    MainThreadDispatcher::Enqueue([this, w = std::weak_ptr<int>(life_), s, cb = std::move(onInitComplete)] {
        if (w.expired()) return;
        initialized_ = s.facebook.initSucceeds;
        if (initialized_ && s.facebook.restoreLogin && !s.facebook.accessToken.empty()) loggedIn_ = true;
        if (cb) cb();
    });
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const FacebookLoginResult&)> callback) {
    const SdkSettings s = SdkSettings::Current();
    MainThreadDispatcher::Enqueue([this, w = std::weak_ptr<int>(life_), s, permissions, cb = std::move(callback)] {
        if (w.expired()) return;
        FacebookLoginResult r;
        if (!initialized_) {
            r.Error = "The SDK has not been initialized";
        } else if (s.facebook.cancelLogin || s.facebook.accessToken.empty()) {
            r.Cancelled = true;
        } else {
            loggedIn_ = true;
            permissions_ = permissions;
            r.AccessToken = CurrentAccessToken();
        }
        if (cb) cb(r);
    });
}

void LocalFacebookSdk::API(const std::string& query, HttpMethod,
                           std::function<void(const FacebookGraphResult&)> callback) {
    ++graphRequests_;
    const SdkSettings s = SdkSettings::Current();
    MainThreadDispatcher::Enqueue([this, w = std::weak_ptr<int>(life_), s, query, cb = std::move(callback)] {
        if (w.expired()) return;
        FacebookGraphResult r;
        if (!loggedIn_) {
            r.Error = "An active access token must be used to query information about the current user.";
        } else {
            nlohmann::json reply = nlohmann::json::object();
            for (const auto& f : Fields(query)) {
                if (f == "id")
                    reply["id"] = s.facebook.userId;
                else if (f == "name")
                    reply["name"] = s.facebook.name;
                else if (f == "email" && !s.facebook.email.empty())
                    reply["email"] = s.facebook.email;
            }
            r.ResultDictionary = reply;
            r.RawResult = reply.dump();
        }
        if (cb) cb(r);
    });
}

void LocalFacebookSdk::LogOut() {
    loggedIn_ = false;
    permissions_.clear();
}

std::optional<FacebookAccessToken> LocalFacebookSdk::CurrentAccessToken() const {
    if (!loggedIn_) return std::nullopt;
    const SdkSettings s = SdkSettings::Current();
    FacebookAccessToken t;
    t.TokenString = s.facebook.accessToken;
    t.UserId = s.facebook.userId;
    t.Permissions = permissions_;
    return t;
}

}  // namespace engine
