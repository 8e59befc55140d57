/*
 * Serves a player's profile and key-value preferences, and offers static helpers for names,
 * trophies and currency that take a row or a transaction from the caller. Reads gather their parts
 * inside one transaction and reply after it. Posts check the whole body first and write
 * afterwards, so a bad entry late in a list stops the request before any row has changed.
 */
#include "tools/backend/ProfileService.h"

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"
#include "tools/backend/StorageQuota.h"

namespace backend {
namespace {

// Bounds the entries of one request, for posting and removing alike; the stored total is left to
// StorageQuota.
constexpr std::size_t kMaxPreferences = 10000;
constexpr std::size_t kMaxKey = 256;
constexpr std::size_t kMaxValue = 64 * 1024;

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json PreferenceList(Transaction& tx, std::int64_t player) {
    auto list = nlohmann::ordered_json::array();
    // Lists preferences in the order they were first stored. The upsert in PostPreferences updates
    // in place, so changing a value does not move its key.
    for (const auto& row : tx.Query("SELECT key, value FROM preferences WHERE player_id=? ORDER BY rowid", {player})) {
        nlohmann::ordered_json p;
        p["key"] = row.Text(0);
        p["value"] = TextOrNull(row.OptText(1));
        list.push_back(std::move(p));
    }
    return list;
}

}  // namespace

// Null and empty both count as no name: player 42 is then shown as "Guest42". Nothing is written
// back, so the stored nickname stays unset. `column` depends on the caller's SELECT.
std::string ProfileService::Nickname(const DbRow& row, std::size_t column, std::int64_t player) {
    auto name = row.OptText(column);
    return name && !name->empty() ? *name : "Guest" + std::to_string(player);
}

std::int64_t ProfileService::TrophiesTotal(Transaction& tx, std::int64_t player) {
    // SUM over no rows is NULL in SQL; COALESCE turns that into 0 for a player without trophies.
    auto row = tx.QueryOne("SELECT COALESCE(SUM(trophies), 0) FROM trophies WHERE player_id=?", {player});
    return row ? row->Int(0) : 0;
}

nlohmann::ordered_json ProfileService::DivisionTrophies(Transaction& tx, std::int64_t player) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& row : tx.Query(
             "SELECT division, mode, trophies FROM trophies WHERE player_id=? ORDER BY mode, division", {player})) {
        nlohmann::ordered_json t;
        t["division"] = row.Int(0);
        t["mode"] = row.Int(1);
        t["trophies"] = row.Int(2);
        list.push_back(std::move(t));
    }
    return list;
}

// Reads by position, so the caller must select id, coins, gems, energy, fuel, energy capacity and
// fuel capacity in this order. The row in GetProfile does not fit: it has fuel before energy.
nlohmann::ordered_json ProfileService::CurrencyRecord(const DbRow& row) {
    nlohmann::ordered_json c;
    c["id"] = row.Int(0);
    c["coins"] = row.Int(1);
    c["gems"] = row.Int(2);
    c["energy"] = row.Int(3);
    c["fuel"] = row.Int(4);
    c["energyCapacity"] = row.Int(5);
    c["fuelCapacity"] = row.Int(6);
    return c;
}

void ProfileService::Register(Router& router) {
    router.Add("GET", "/profile", AuthMode::Required, [this](RouteCall& c) { GetProfile(c); });
    router.Add("POST", "/profile", AuthMode::Required, [this](RouteCall& c) { PostProfile(c); });
    router.Add("GET", "/preferences", AuthMode::Required, [this](RouteCall& c) { GetPreferences(c); });
    router.Add("POST", "/preferences", AuthMode::Required, [this](RouteCall& c) { PostPreferences(c); });
    router.Add("POST", "/preferences/remove", AuthMode::Required, [this](RouteCall& c) { RemovePreferences(c); });
}

void ProfileService::GetProfile(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        auto row = tx.QueryOne(
            "SELECT id, coins, gems, fuel, energy, is_new, nickname, country, city "
            "FROM players WHERE id=?",
            {player});
        // The request may name a player whose row is absent; the throw leaves the handler before a
        // reply is built.
        if (!row) throw HttpError(404, "no such player");
        auto trophies = DivisionTrophies(tx, player);
        std::int64_t trophies_total = 0;  // the sum over the same rows, without a second query
        for (const auto& t : trophies) trophies_total += t["trophies"].get<std::int64_t>();

        nlohmann::ordered_json entry;
        entry["trophiesTotal"] = trophies_total;
        entry["id"] = player;
        entry["nickname"] = Nickname(*row, 6, player);
        entry["country"] = TextOrNull(row->OptText(7));
        entry["city"] = TextOrNull(row->OptText(8));
        entry["trophies"] = std::move(trophies);

        nlohmann::ordered_json currency;
        currency["id"] = player;
        currency["coins"] = row->Int(1);
        currency["gems"] = row->Int(2);
        currency["fuel"] = row->Int(3);
        currency["energy"] = row->Int(4);

        nlohmann::ordered_json profile;
        profile["id"] = player;
        profile["userId"] = player;
        profile["preferences"] = PreferenceList(tx, player);
        // array() with braces makes a list of one entry, the shape the reply uses for `players`.
        profile["players"] = nlohmann::ordered_json::array({std::move(entry)});
        profile["currency"] = std::move(currency);

        reply["success"] = true;
        reply["isNew"] = row->Int(5) != 0;
        reply["profile"] = std::move(profile);
    });
    call.Json(200, reply);
}

void ProfileService::PostProfile(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    // NullableText gives no value for a missing key as well as for null, so a body without
    // `country` clears the stored country, while one without `nickname` keeps the stored name.
    const auto nickname = JsonBody::NullableText(body, "nickname", 64);
    const auto instagram = JsonBody::NullableText(body, "instagramLink", 64);
    const auto country = JsonBody::NullableText(body, "country", 16);
    const auto city = JsonBody::NullableText(body, "city", 128);
    ctx_.Db().Write([&](Transaction& tx) {
        // A null nickname leaves the stored one; the other fields take what the client has, null included.
        tx.Exec("UPDATE players SET nickname=COALESCE(?, nickname), instagram=?, country=?, city=? WHERE id=?",
                {nickname, instagram, country, city, player});
    });
    call.Json(200, {{"success", true}});
}

void ProfileService::GetPreferences(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        reply["success"] = true;
        reply["preferences"] = PreferenceList(tx, player);
    });
    call.Json(200, reply);
}

void ProfileService::PostPreferences(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const auto* list = JsonBody::List(body, "preferences", kMaxPreferences);
    // Null means the key was missing or null. An empty array passes: nothing is inserted and the
    // count is 0.
    if (!list) throw HttpError(400, "missing preferences");
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;
    entries.reserve(list->size());
    for (const auto& item : *list) {
        if (!item.is_object()) throw HttpError(400, "a preference must be an object");
        std::string key = JsonBody::Text(item, "key", kMaxKey, true);
        if (key.empty()) throw HttpError(400, "a preference key is empty");
        // A preference without a value is stored as null; its key stays in the list and is not
        // removed.
        entries.emplace_back(std::move(key), JsonBody::NullableText(item, "value", kMaxValue));
    }
    ctx_.Db().Write([&](Transaction& tx) {
        for (const auto& [key, value] : entries)
            tx.Exec(
                "INSERT INTO preferences(player_id, key, value) VALUES(?, ?, ?) "
                "ON CONFLICT(player_id, key) DO UPDATE SET value=excluded.value",
                {player, key, value});
        // Runs after the inserts and in the same transaction, so the check sees the player's rows
        // as this request leaves them.
        StorageQuota::Check(tx, player, ctx_.options.max_player_bytes);
    });
    // Counts the entries sent, not the rows changed: the same key twice counts as 2, though the
    // later value replaces the earlier.
    call.Json(200, {{"success", true}, {"count", entries.size()}});
}

void ProfileService::RemovePreferences(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    std::vector<std::string> keys;
    // Two body shapes are accepted, and `keys` wins if both are present. An empty `keys` array
    // still counts as given, so `preferences` is then ignored and nothing is removed.
    if (const auto* list = JsonBody::List(body, "keys", kMaxPreferences)) {
        for (const auto& k : *list) {
            // The type test must come first, since get_ref throws on a value that is not a string;
            // the reference measures the key without copying it.
            if (!k.is_string() || k.get_ref<const std::string&>().size() > kMaxKey) throw HttpError(400, "bad key");
            keys.push_back(k.get<std::string>());
        }
    } else if (const auto* prefs = JsonBody::List(body, "preferences", kMaxPreferences)) {
        for (const auto& item : *prefs) {
            if (!item.is_object()) throw HttpError(400, "a preference must be an object");
            // Just the key is read, so a client can send the same objects it posts; a value in
            // them is ignored.
            keys.push_back(JsonBody::Text(item, "key", kMaxKey, true));
        }
    } else {
        throw HttpError(400, "missing keys");
    }
    std::int64_t removed = 0;
    ctx_.Db().Write([&](Transaction& tx) {
        // Sums the rows deleted. With `a` stored and `b` not, the keys a, a, b give 1: the repeat
        // and the unknown key add 0 and are no error.
        for (const auto& key : keys)
            removed += tx.Exec("DELETE FROM preferences WHERE player_id=? AND key=?", {player, key});
    });
    call.Json(200, {{"success", true}, {"removed", removed}});
}

}  // namespace backend
