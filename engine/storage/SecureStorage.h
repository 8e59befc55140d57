#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SecureStore.h"

namespace engine::storage {

// The platform's secure storage as the game calls it: one SecureStore in the application's
// persistent data folder, opened on first use (and again when that folder changes).
class SecureStorage {
public:
    static std::optional<std::string> Get(std::string_view key);
    static bool Set(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    static bool Delete(std::string_view key);
    // The store and its last good copy were both unreadable when they opened (see SecureStore).
    static bool CredentialsLost();

    static SecureStore& Store();
    static void Close();
};

}  // namespace engine::storage
