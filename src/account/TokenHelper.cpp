/*
 * Hands out a slot's long-lived token only while its recorded store time is recent enough. Storing
 * writes two entries, the token to secure storage and the current time to the preferences. Reading
 * checks the time first and fetches the token only if that passes. The slot number ties the
 * entries together: slot 1 uses LL1 and LL_ExpAt1.
 */
#include "src/account/TokenHelper.h"

#include <charconv>
#include <chrono>

#include "engine/core/Debug.h"
#include "engine/storage/SecureStorage.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

namespace {

std::string TokenKey(int userN) {
    return "LL" + std::to_string(userN);
}
std::string TimeKey(int userN) {
    return "LL_ExpAt" + std::to_string(userN);
}

}  // namespace

std::int64_t TokenHelper::NowMilliseconds() {
    // Wall-clock time, because the stored value is compared in later runs, and a steady clock need
    // not keep its epoch across reboots.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<std::string> TokenHelper::LLToken(int userN) {
    if (_tokenExpired(userN)) return std::nullopt;
    return _tokenInPrefs(userN);
}

void TokenHelper::UpdateLLTokenInPrefs(int userN, const std::string& llToken) {
    if (!engine::storage::SecureStorage::Set(TokenKey(userN), llToken)) {
        engine::Debug::LogError("Long-lived token for slot " + std::to_string(userN) + " could not be kept");
    }
    PrefsHelper::SetString(TimeKey(userN), std::to_string(NowMilliseconds()));
    engine::Debug::Log("Long-lived token updated for slot " + std::to_string(userN));
}

std::optional<std::string> TokenHelper::_tokenInPrefs(int userN) {
    return engine::storage::SecureStorage::Get(TokenKey(userN));
}

bool TokenHelper::_tokenExpired(int userN) {
    const std::string key = TimeKey(userN);
    if (!PrefsHelper::HasKey(key)) return true;
    const std::string text = PrefsHelper::GetString(key);
    std::int64_t storedAt = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), storedAt);
    // from_chars stops at the first non-digit without an error, so the end check is what rejects
    // text such as "123x".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        // Only this code writes the value, so a damaged one is treated as expired: the sign-in SDK's
        // own token is used instead.
        engine::Debug::LogWarning("Stored time under " + key + " is unreadable; the long-lived token is not used");
        return true;
    }
    // The comparison is strict: a token stored exactly 2,505,600,000 ms ago is still handed out,
    // one millisecond later it is not.
    return NowMilliseconds() - kLifetimeMilliseconds > storedAt;  // no overflow for any stored value
}

}  // namespace mx
