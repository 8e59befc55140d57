#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mx {

// The long-lived Facebook token that the authorization replies deliver, per user slot. The token is
// kept in the platform's secure storage under "LL" + slot; the time it was stored (milliseconds since
// 1970, UTC, decimal text) in the preference store under "LL_ExpAt" + slot. A token older than 29
// days is no longer handed out. The token never reaches the log.
class TokenHelper {
public:
    TokenHelper() = delete;

    // The stored token, or nothing when none is stored or it was stored more than 29 days ago.
    static std::optional<std::string> LLToken(int userN);
    // Stores the token and the current time for the slot.
    static void UpdateLLTokenInPrefs(int userN, const std::string& llToken);

    static constexpr std::int64_t kLifetimeMilliseconds = 29LL * 24 * 60 * 60 * 1000;

private:
    static std::optional<std::string> _tokenInPrefs(int userN);
    // True when no store time is kept, when it does not read as a whole number of milliseconds, or
    // when now is later than the store time plus 29 days.
    static bool _tokenExpired(int userN);
    static std::int64_t NowMilliseconds();
};

}  // namespace mx
