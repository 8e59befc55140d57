/*
 * Loads the SDK settings from JSON and keeps one process-wide copy behind a mutex. Current fills
 * that copy on first use, through FromJson, and hands out copies of it; Set replaces it and Reset
 * empties it so that the next Current reads the file again. FromJson writes over an existing
 * object, so whatever the text leaves out keeps the value it had.
 */
#include "engine/sdk/SdkSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace engine {
namespace {
std::mutex g_mutex;
// Empty means not loaded yet, which is different from loaded with defaults.
std::optional<SdkSettings> g_settings;

// Leaves out alone when the key is absent or null. A value of the wrong type throws from get, and
// FromJson catches it.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (j.contains(key) && !j.at(key).is_null()) out = j.at(key).get<T>();
}
}  // namespace

bool SdkSettings::FromJson(const std::string& text, SdkSettings& s) {
    try {
        const auto j = nlohmann::json::parse(text);
        if (j.contains("facebook")) {
            const auto& f = j.at("facebook");
            Read(f, "initSucceeds", s.facebook.initSucceeds);
            Read(f, "restoreLogin", s.facebook.restoreLogin);
            Read(f, "cancelLogin", s.facebook.cancelLogin);
            Read(f, "userId", s.facebook.userId);
            Read(f, "name", s.facebook.name);
            Read(f, "email", s.facebook.email);
            Read(f, "accessToken", s.facebook.accessToken);
        }
        if (j.contains("apple")) {
            const auto& a = j.at("apple");
            Read(a, "supported", s.apple.supported);
            Read(a, "userId", s.apple.userId);
            Read(a, "identityToken", s.apple.identityToken);
            Read(a, "email", s.apple.email);
            Read(a, "fullName", s.apple.fullName);
            Read(a, "credentialState", s.apple.credentialState);
            Read(a, "loginErrorCode", s.apple.loginErrorCode);
        }
        if (j.contains("google")) {
            const auto& g = j.at("google");
            Read(g, "webClientId", s.google.webClientId);
            Read(g, "userId", s.google.userId);
            Read(g, "idToken", s.google.idToken);
            Read(g, "email", s.google.email);
            Read(g, "result", s.google.result);
            Read(g, "silentResult", s.google.silentResult);
            Read(g, "faultStatus", s.google.faultStatus);
        }
        if (j.contains("push")) Read(j.at("push"), "token", s.push.token);
        if (j.contains("videoAds")) {
            const auto& v = j.at("videoAds");
            Read(v, "gameId", s.videoAds.gameId);
            Read(v, "readyAfterSeconds", s.videoAds.readyAfterSeconds);
            // A given map replaces the default placements as a whole: {"video": "Skipped"} leaves
            // no entry for rewardedVideo.
            if (v.contains("placements"))
                s.videoAds.placements = v.at("placements").get<std::map<std::string, std::string>>();
        }
        if (j.contains("inLevelAds")) {
            const auto& a = j.at("inLevelAds");
            Read(a, "loadSucceeds", s.inLevelAds.loadSucceeds);
            Read(a, "loadDelaySeconds", s.inLevelAds.loadDelaySeconds);
        }
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SDK settings: unreadable settings, using defaults: ") + e.what());
        // Fields read before the throw are already changed, so the whole object goes back to
        // defaults, including what the caller had set.
        s = SdkSettings{};
        return false;
    }
}

SdkSettings SdkSettings::Current() {
    // Held through the file read, so threads that arrive together load it once.
    std::lock_guard lock(g_mutex);
    if (!g_settings) {
        SdkSettings s;
        const std::filesystem::path path =
            std::filesystem::path(Application::streamingAssetsPath()) / "sdk_settings.json";
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            FromJson(ss.str(), s);
        }
        // Stored even when the file is missing or unreadable, so it is not looked for again until
        // Reset.
        g_settings = s;
    }
    return *g_settings;
}

void SdkSettings::Set(const SdkSettings& s) {
    std::lock_guard lock(g_mutex);
    g_settings = s;
}

void SdkSettings::Reset() {
    std::lock_guard lock(g_mutex);
    g_settings.reset();
}

}  // namespace engine
