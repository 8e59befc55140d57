#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/backend/ServiceContext.h"
#include "tools/backend/SocialNetwork.h"
#include "tools/backend/Transaction.h"

namespace backend {

// Player identities inside a transaction: players, device bindings, social links, and the secrets
// handed out for them. Secrets (access and refresh tokens, social credentials, device hashes) are
// stored only as SHA-256 digests; the clear values exist only in the reply that issues them.
class Accounts {
public:
    struct Tokens {
        std::string access;
        std::string refresh;
    };

    explicit Accounts(ServiceContext& ctx) : ctx_(ctx) {}

    std::int64_t CreatePlayer(Transaction& tx, bool is_new = true) const;
    // Removes the player and everything kept for it, in every table.
    void ErasePlayer(Transaction& tx, std::int64_t player) const;

    // Makes the player the one the device signed in last. The device's other logins stay as they are.
    void BindDevice(Transaction& tx, const std::string& device_id, std::int64_t player,
                    const std::string& app_id) const;
    // Lets `credential` (see DeviceCredential) sign the player in from that device from now on.
    void AddDeviceLogin(Transaction& tx, const std::string& device_id, const std::string& credential,
                        std::int64_t player) const;
    std::optional<std::int64_t> PlayerForDeviceLogin(Transaction& tx, const std::string& credential) const;
    // The player the device signed in last, if any.
    std::optional<std::int64_t> PlayerOnDevice(Transaction& tx, const std::string& device_id) const;
    Tokens IssueTokens(Transaction& tx, std::int64_t player, const std::string& device_id) const;
    std::string IssueSocialCredential(Transaction& tx, std::int64_t player) const;
    void AddSocialCredential(Transaction& tx, std::int64_t player, const std::string& credential) const;

    struct TokenRecord {
        std::int64_t player = 0;
        std::int64_t expires_ms = 0;
    };
    // The stored token with this digest (see TokenDigest), expired or not.
    std::optional<TokenRecord> FindToken(Transaction& tx, const std::string& digest) const;
    static std::string TokenDigest(std::string_view token);
    std::optional<std::int64_t> PlayerForSocialCredential(Transaction& tx, const std::string& credential) const;
    std::optional<std::int64_t> PlayerForSocial(Transaction& tx, SocialNetwork network, const std::string& id) const;
    void SetSocial(Transaction& tx, std::int64_t player, SocialNetwork network, const std::string& id) const;
    bool HasSocialLink(Transaction& tx, std::int64_t player) const;

    // The `user` member of an authorization reply.
    nlohmann::ordered_json UserRecord(Transaction& tx, std::int64_t player, const std::string& social_credential,
                                      const std::optional<std::string>& fb_access_token,
                                      const std::optional<std::string>& gsi_access_token) const;

    static std::string DeviceCredential(const std::string& device_id, const std::string& device_hash);
    static const char* SocialColumn(SocialNetwork network);

private:
    ServiceContext& ctx_;
};

}  // namespace backend
