#include "tools/backend/Accounts.h"

#include "tools/backend/Crypto.h"

namespace backend {
namespace {

// Tables whose rows belong to one player, keyed by player_id.
const char* const kPlayerTables[] = {
    "DELETE FROM preferences WHERE player_id=?",
    "DELETE FROM currency_transactions WHERE player_id=?",
    "DELETE FROM trophies WHERE player_id=?",
    "DELETE FROM trophy_holds WHERE player_id=?",
    "DELETE FROM trophy_results WHERE player_id=?",
    "DELETE FROM applied_changes WHERE player_id=?",
    "DELETE FROM stats WHERE player_id=?",
    "DELETE FROM runs WHERE player_id=?",
    "DELETE FROM replays WHERE player_id=?",
    "DELETE FROM weekly WHERE player_id=?",
    "DELETE FROM metrics WHERE player_id=?",
    "DELETE FROM emails WHERE player_id=?",
    "DELETE FROM push_ids WHERE player_id=?",
    "DELETE FROM tokens WHERE player_id=?",
    "DELETE FROM devices WHERE player_id=?",
    "DELETE FROM device_logins WHERE player_id=?",
    "DELETE FROM social_credentials WHERE player_id=?",
    "DELETE FROM players WHERE id=?",
};

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

}  // namespace

const char* Accounts::SocialColumn(SocialNetwork network) {
    switch (network) {
        case SocialNetwork::Facebook:
            return "facebook_id";
        case SocialNetwork::Apple:
            return "apple_id";
        case SocialNetwork::Google:
            return "gsi_id";
    }
    return "facebook_id";
}

std::string Accounts::DeviceCredential(const std::string& device_id, const std::string& device_hash) {
    return Crypto::Sha256Hex("device:" + device_id + ":" + device_hash);
}

std::int64_t Accounts::CreatePlayer(Transaction& tx, bool is_new) const {
    auto row = tx.QueryOne("INSERT INTO players(created_ms, is_new) VALUES(?, ?) RETURNING id",
                           {ctx_.clock.NowMs(), is_new ? 1 : 0});
    const std::int64_t id = row ? row->Int(0) : 0;
    tx.Exec("INSERT INTO stats(player_id) VALUES(?)", {id});
    return id;
}

void Accounts::ErasePlayer(Transaction& tx, std::int64_t player) const {
    for (const char* sql : kPlayerTables) tx.Exec(sql, {player});
}

void Accounts::BindDevice(Transaction& tx, const std::string& device_id, std::int64_t player,
                          const std::string& app_id) const {
    tx.Exec(
        "INSERT INTO devices(device_id, player_id, app_id) VALUES(?, ?, ?) "
        "ON CONFLICT(device_id) DO UPDATE SET player_id = excluded.player_id, app_id = excluded.app_id",
        {device_id, player, app_id});
}

void Accounts::AddDeviceLogin(Transaction& tx, const std::string& device_id, const std::string& credential,
                              std::int64_t player) const {
    tx.Exec(
        "INSERT INTO device_logins(credential, device_id, player_id) VALUES(?, ?, ?) "
        "ON CONFLICT(credential) DO UPDATE SET player_id = excluded.player_id",
        {credential, device_id, player});
}

std::optional<std::int64_t> Accounts::PlayerForDeviceLogin(Transaction& tx, const std::string& credential) const {
    auto row = tx.QueryOne("SELECT player_id FROM device_logins WHERE credential=?", {credential});
    if (!row) return std::nullopt;
    return row->Int(0);
}

std::optional<std::int64_t> Accounts::PlayerOnDevice(Transaction& tx, const std::string& device_id) const {
    auto row = tx.QueryOne("SELECT player_id FROM devices WHERE device_id=?", {device_id});
    if (!row) return std::nullopt;
    return row->Int(0);
}

Accounts::Tokens Accounts::IssueTokens(Transaction& tx, std::int64_t player, const std::string& device_id) const {
    const std::int64_t now = ctx_.clock.NowMs();
    Tokens t{Crypto::RandomToken(32), Crypto::RandomToken(32)};
    // One live token per player and device: a new authorization retires the previous one. Another
    // player's sign-in on the same device (the id is no secret) must not end this one's session.
    tx.Exec("DELETE FROM tokens WHERE (device_id=? AND player_id=?) OR expires_ms<=?", {device_id, player, now});
    tx.Exec("INSERT INTO tokens(hash, refresh_hash, player_id, device_id, expires_ms) VALUES(?, ?, ?, ?, ?)",
            {Crypto::Sha256Hex(t.access), Crypto::Sha256Hex(t.refresh), player, device_id,
             now + ctx_.options.token_lifetime_seconds * 1000});
    return t;
}

std::string Accounts::IssueSocialCredential(Transaction& tx, std::int64_t player) const {
    const std::string credential = Crypto::RandomHex(32);
    AddSocialCredential(tx, player, credential);
    return credential;
}

void Accounts::AddSocialCredential(Transaction& tx, std::int64_t player, const std::string& credential) const {
    tx.Exec(
        "INSERT INTO social_credentials(hash, player_id, created_ms) VALUES(?, ?, ?) "
        "ON CONFLICT(hash) DO UPDATE SET player_id = excluded.player_id",
        {Crypto::Sha256Hex("social:" + credential), player, ctx_.clock.NowMs()});
}

std::string Accounts::TokenDigest(std::string_view token) {
    return Crypto::Sha256Hex(token);
}

std::optional<Accounts::TokenRecord> Accounts::FindToken(Transaction& tx, const std::string& digest) const {
    auto row = tx.QueryOne("SELECT player_id, expires_ms FROM tokens WHERE hash=?", {digest});
    if (!row) return std::nullopt;
    return TokenRecord{row->Int(0), row->Int(1)};
}

std::optional<std::int64_t> Accounts::PlayerForSocialCredential(Transaction& tx, const std::string& credential) const {
    if (credential.empty()) return std::nullopt;
    auto row = tx.QueryOne("SELECT player_id FROM social_credentials WHERE hash=?",
                           {Crypto::Sha256Hex("social:" + credential)});
    if (!row) return std::nullopt;
    return row->Int(0);
}

std::optional<std::int64_t> Accounts::PlayerForSocial(Transaction& tx, SocialNetwork network,
                                                      const std::string& id) const {
    const std::string sql = std::string("SELECT id FROM players WHERE ") + SocialColumn(network) + "=?";
    auto row = tx.QueryOne(sql, {id});
    if (!row) return std::nullopt;
    return row->Int(0);
}

void Accounts::SetSocial(Transaction& tx, std::int64_t player, SocialNetwork network, const std::string& id) const {
    const std::string column = SocialColumn(network);
    tx.Exec("UPDATE players SET " + column + "=NULL WHERE " + column + "=? AND id<>?", {id, player});
    tx.Exec("UPDATE players SET " + column + "=? WHERE id=?", {id, player});
}

bool Accounts::HasSocialLink(Transaction& tx, std::int64_t player) const {
    auto row = tx.QueryOne(
        "SELECT 1 FROM players WHERE id=? AND (facebook_id IS NOT NULL OR apple_id IS NOT NULL OR gsi_id IS NOT NULL)",
        {player});
    return row.has_value();
}

nlohmann::ordered_json Accounts::UserRecord(Transaction& tx, std::int64_t player, const std::string& social_credential,
                                            const std::optional<std::string>& fb_access_token,
                                            const std::optional<std::string>& gsi_access_token) const {
    auto row = tx.QueryOne("SELECT facebook_id, apple_id, gsi_id, instagram FROM players WHERE id=?", {player});
    nlohmann::ordered_json user;
    user["id"] = player;
    user["facebook"] = row ? TextOrNull(row->OptText(0)) : nullptr;
    user["apple_id"] = row ? TextOrNull(row->OptText(1)) : nullptr;
    user["google_id"] = nullptr;
    user["gsi_id"] = row ? TextOrNull(row->OptText(2)) : nullptr;
    user["fbAccessToken"] = TextOrNull(fb_access_token);
    user["apple_accessToken"] = nullptr;
    user["google_accessToken"] = nullptr;
    user["gsi_access_token"] = TextOrNull(gsi_access_token);
    user["instagramLink"] = row ? TextOrNull(row->OptText(3)) : nullptr;
    user["tokens"] = nlohmann::ordered_json::array();
    user["games"] = nlohmann::ordered_json::array();
    user["messageSubscriptionTokens"] = nlohmann::ordered_json::array();
    user["socialAuthHash"] =
        social_credential.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(social_credential);
    return user;
}

}  // namespace backend
