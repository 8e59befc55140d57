#include "tools/backend/AccountService.h"

#include <strings.h>

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"

namespace backend {
namespace {

constexpr std::size_t kIdLength = 256;
constexpr std::size_t kTokenLength = 8192;

bool IsTrue(const std::string& flag) {
    return strcasecmp(flag.c_str(), "true") == 0;
}

nlohmann::ordered_json AuthReply(bool is_new, const Accounts::Tokens& tokens, std::int64_t expires_in,
                                 nlohmann::ordered_json user) {
    nlohmann::ordered_json r;
    r["success"] = true;
    r["isNew"] = is_new;
    r["accessToken"] = tokens.access;
    r["refreshToken"] = tokens.refresh;
    r["expiresIn"] = expires_in;
    r["user"] = std::move(user);
    r["gsiProfile"] = nullptr;
    r["facebookProfile"] = nullptr;
    return r;
}

nlohmann::ordered_json Failure(const std::string& message) {
    return nlohmann::ordered_json{{"success", false}, {"error", message}};
}

}  // namespace

void AccountService::Register(Router& router) {
    router.Add("POST", "/auth", AuthMode::None, [this](RouteCall& c) { DeviceAuth(c); });
    router.Add("POST", "/auth/facebook", AuthMode::None,
               [this](RouteCall& c) { SocialAuth(c, SocialNetwork::Facebook); });
    router.Add("POST", "/auth/apple", AuthMode::None, [this](RouteCall& c) { SocialAuth(c, SocialNetwork::Apple); });
    router.Add("POST", "/auth/gsi", AuthMode::None, [this](RouteCall& c) { SocialAuth(c, SocialNetwork::Google); });
    router.Add("POST", "/link/facebook", AuthMode::None, [this](RouteCall& c) { Link(c, SocialNetwork::Facebook); });
    router.Add("POST", "/link/apple", AuthMode::None, [this](RouteCall& c) { Link(c, SocialNetwork::Apple); });
    router.Add("POST", "/link/gsi", AuthMode::None, [this](RouteCall& c) { Link(c, SocialNetwork::Google); });
    router.Add("GET", "/gs/list", AuthMode::None, [this](RouteCall& c) { ServiceList(c); });
    router.Add("GET", "/version", AuthMode::None, [this](RouteCall& c) { Version(c); });
}

std::optional<std::int64_t> AccountService::Authenticate(std::string_view token) const {
    Store& store = ctx_.Db();
    const std::string digest = Accounts::TokenDigest(token);
    const std::int64_t now = ctx_.clock.NowMs();
    const std::uint64_t writes = store.Writes();  // before the look-up: see TokenCache
    if (const auto hit = tokens_.Find(digest); hit && hit->writes == writes)
        return hit->expires_ms > now ? std::optional<std::int64_t>(hit->player) : std::nullopt;
    std::optional<Accounts::TokenRecord> found;
    store.Read([&](Transaction& tx) { found = accounts_.FindToken(tx, digest); });
    if (!found) return std::nullopt;
    tokens_.Put(digest, {found->player, found->expires_ms, writes});
    if (found->expires_ms <= now) return std::nullopt;
    return found->player;
}

void AccountService::DeviceAuth(RouteCall& call) {
    const auto body = call.Body();
    const std::string app_id = JsonBody::Text(body, "appId", kIdLength);
    const std::string device_id = JsonBody::Text(body, "deviceId", kIdLength, true);
    const std::string device_hash = JsonBody::Text(body, "deviceHash", kIdLength);
    const std::string social = JsonBody::Text(body, "socialAuthHash", kIdLength);
    const bool erase = IsTrue(JsonBody::Text(body, "eraseData", 16));
    const bool keep = IsTrue(JsonBody::Text(body, "keepData", 16));
    if (device_id.empty()) throw HttpError(400, "deviceId is empty");
    if (device_hash.empty() && social.empty()) throw HttpError(400, "no device hash or social hash");
    if (erase && keep) {
        call.Raw(205, "", "application/json");
        return;
    }

    // The device id is no secret (every install on a machine shares it), so only a credential can
    // reach a player. An erase or keep asked with a credential we do not know starts a fresh player on
    // the device and leaves every existing one as it is: whoever holds their credential still signs in.
    int status = 200;
    nlohmann::ordered_json reply;
    ctx_.Db().Write([&](Transaction& tx) {
        std::optional<std::int64_t> player;
        bool is_new = false;
        const std::string credential =
            social.empty() ? Accounts::DeviceCredential(device_id, device_hash) : std::string();
        auto create = [&] {
            player = accounts_.CreatePlayer(tx);
            is_new = true;
            accounts_.BindDevice(tx, device_id, *player, app_id);
            if (!credential.empty()) accounts_.AddDeviceLogin(tx, device_id, credential, *player);
        };
        const auto known = social.empty() ? accounts_.PlayerForDeviceLogin(tx, credential)
                                          : accounts_.PlayerForSocialCredential(tx, social);
        const auto on_device = accounts_.PlayerOnDevice(tx, device_id);

        if (known) {
            if (erase) {
                status = 205;  // the credential is valid: nothing to erase
                return;
            }
            if (keep) {
                create();  // a new account by the owner's choice; the old player's data stay on the server
            } else {
                player = known;
                accounts_.BindDevice(tx, device_id, *player, app_id);
            }
        } else if (!social.empty()) {
            if (!erase && !keep) {
                status = 410;
                return;
            }
            create();
            // The install keeps sending this hash; let it lead to the fresh player from now on.
            accounts_.AddSocialCredential(tx, *player, social);
        } else if (!on_device) {
            if (erase) {
                status = 205;
                return;
            }
            create();
        } else if (erase || keep) {
            create();
        } else {
            status = accounts_.HasSocialLink(tx, *on_device) ? 300 : 410;
            return;
        }
        const auto tokens = accounts_.IssueTokens(tx, *player, device_id);
        reply = AuthReply(is_new, tokens, ctx_.options.token_lifetime_seconds,
                          accounts_.UserRecord(tx, *player, "", std::nullopt, std::nullopt));
    });

    if (status == 205)
        call.Raw(205, "", "application/json");
    else if (status == 410)
        call.Json(410, Failure("authorize again with eraseData"));
    else if (status == 300)
        call.Json(300, Failure("authorize again with keepData"));
    else
        call.Json(200, reply);
}

void AccountService::SocialAuth(RouteCall& call, SocialNetwork network) {
    const auto body = call.Body();
    const std::string token = JsonBody::Text(body, "accessToken", kTokenLength);
    const std::string app_id = JsonBody::Text(body, "appId", kIdLength);
    const std::string device_id = JsonBody::Text(body, "deviceId", kIdLength, true);
    if (device_id.empty()) throw HttpError(400, "deviceId is empty");
    const auto account = ctx_.social.Resolve(network, token);
    if (!account) throw HttpError(401, "sign-in token refused");

    int status = 200;
    nlohmann::ordered_json reply;
    ctx_.Db().Write([&](Transaction& tx) {
        bool is_new = false;
        auto player = accounts_.PlayerForSocial(tx, network, *account);
        if (!player) {
            if (network != SocialNetwork::Facebook) {
                status = 205;  // nobody plays with this account yet: the client signs in the device
                return;
            }
            player = accounts_.CreatePlayer(tx);
            accounts_.SetSocial(tx, *player, network, *account);
            is_new = true;
        }
        accounts_.BindDevice(tx, device_id, *player, app_id);
        const std::string credential = accounts_.IssueSocialCredential(tx, *player);
        const auto tokens = accounts_.IssueTokens(tx, *player, device_id);
        const auto fb = network == SocialNetwork::Facebook ? std::optional<std::string>(token) : std::nullopt;
        const auto gsi = network == SocialNetwork::Google ? std::optional<std::string>(token) : std::nullopt;
        reply = AuthReply(is_new, tokens, ctx_.options.token_lifetime_seconds,
                          accounts_.UserRecord(tx, *player, credential, fb, gsi));
    });
    if (status == 205)
        call.Raw(205, "", "application/json");
    else
        call.Json(200, reply);
}

void AccountService::Link(RouteCall& call, SocialNetwork network) {
    const auto body = call.Body();
    const std::string app_id = JsonBody::Text(body, "appId", kIdLength);
    const std::string device_id = JsonBody::Text(body, "deviceId", kIdLength, true);
    const std::string device_hash = JsonBody::Text(body, "deviceHash", kIdLength);
    const std::string social = JsonBody::Text(body, "socialAuthHash", kIdLength);
    const std::string token = JsonBody::Text(body, "accessToken", kTokenLength);
    const bool erase = IsTrue(JsonBody::Text(body, "eraseData", 16));
    const auto account = ctx_.social.Resolve(network, token);
    if (!account) throw HttpError(401, "sign-in token refused");

    int status = 200;
    nlohmann::ordered_json reply;
    ctx_.Db().Write([&](Transaction& tx) {
        std::optional<std::int64_t> me;
        if (!social.empty()) {
            me = accounts_.PlayerForSocialCredential(tx, social);
        } else if (!device_hash.empty()) {
            me = accounts_.PlayerForDeviceLogin(tx, Accounts::DeviceCredential(device_id, device_hash));
        }
        if (!me) {
            status = 404;
            return;
        }
        std::optional<std::int64_t> erased;
        const auto owner = accounts_.PlayerForSocial(tx, network, *account);
        if (owner && *owner != *me) {
            if (!erase) {
                status = 409;
                return;
            }
            accounts_.ErasePlayer(tx, *owner);
            erased = owner;
        }
        accounts_.SetSocial(tx, *me, network, *account);
        const std::string credential = accounts_.IssueSocialCredential(tx, *me);
        reply["success"] = true;
        reply["userId"] = *me;
        reply["erasedUserId"] =
            erased ? nlohmann::ordered_json(std::to_string(*erased)) : nlohmann::ordered_json(nullptr);
        reply["socialAuthHash"] = credential;
        reply["error"] = nullptr;
    });
    if (status == 404)
        call.Json(404, Failure("no player for this device"));
    else if (status == 409)
        call.Json(409, Failure("the social account belongs to another player"));
    else
        call.Json(200, reply);
}

void AccountService::ServiceList(RouteCall& call) {
    const std::string base = ctx_.BaseUrl();
    nlohmann::ordered_json service;
    service["appId"] = ctx_.options.app_id;
    service["gameId"] = ctx_.options.game_id;
    service["authListenerUrl"] = base;
    service["clientListenerUrl"] = base;
    nlohmann::ordered_json reply;
    reply["success"] = true;
    reply["services"] = nlohmann::ordered_json::array({service});
    call.Json(200, reply);
}

void AccountService::Version(RouteCall& call) {
    nlohmann::ordered_json reply;
    reply["version"] = ctx_.options.app_version;
    reply["platform_version"] = {{"ios", ctx_.options.app_version}, {"android", ctx_.options.app_version}};
    call.Json(200, reply);
}

}  // namespace backend
