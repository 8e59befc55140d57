#pragma once
// The profile manager's own helpers, shared by its source files (ProfileManager.cpp, the identity and
// the login flow). Not for use outside them.
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/SecureStorage.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/AuthResponse.h"

namespace mx::profile_support {

using User = QuorServices::Authoriztaion::User;

// Reply handlers run inside the backend client's callbacks: nothing may escape them.
template <class F>
void Guarded(const char* what, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, what);
    } catch (...) {
        engine::Debug::LogError(std::string(what) + " failed with an unknown fault");
    }
}

inline bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

inline std::optional<std::string> StoredCredential(const char* name) {
    std::optional<std::string> value = engine::storage::SecureStorage::Get(name);
    if (!HasText(value)) return std::nullopt;
    return value;
}

inline void StoreCredential(const char* name, const std::string& value) {
    if (!engine::storage::SecureStorage::Set(name, value)) {
        engine::Debug::LogError(std::string("Profile: the secure storage did not keep ") + name);
    }
}

inline const char* NetworkName(int network) {
    switch (network) {
        case 0:
            return "Facebook";
        case 1:
            return "Apple";
        default:
            return "Google";
    }
}

inline ProfileServerCommands* Client() {
    return ProfileServerCommands::Instance();
}

}  // namespace mx::profile_support
