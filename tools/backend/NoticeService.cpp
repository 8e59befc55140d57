/*
 * Answers the client's configuration, status and news requests and stores what it reports:
 * metrics, email addresses and push ids. The posting handlers follow one pattern: read and check
 * the body, throw HttpError(400) on bad input, then write in one transaction and reply after it
 * returns. Their upserts keep one row per key, so a repeated post updates the row in place of
 * adding another. AddNews fills the table that News reads.
 */
#include "tools/backend/NoticeService.h"

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"

namespace backend {

// The callbacks hold `this`, so the service must outlive the router's use of them. The first two
// routes need no login; the others act for a known player.
void NoticeService::Register(Router& router) {
    router.Add("GET", "/config", AuthMode::None, [this](RouteCall& c) { Config(c); });
    router.Add("GET", "/status", AuthMode::None, [this](RouteCall& c) { Status(c); });
    router.Add("GET", "/news", AuthMode::Required, [this](RouteCall& c) { News(c); });
    router.Add("POST", "/metrics", AuthMode::Required, [this](RouteCall& c) { Metrics(c); });
    router.Add("POST", "/email", AuthMode::Required, [this](RouteCall& c) { Email(c); });
    router.Add("POST", "/push_id", AuthMode::Required, [this](RouteCall& c) { PushId(c); });
}

std::int64_t NoticeService::AddNews(const NewsItem& item) {
    std::int64_t id = 0;
    // An item's dt is in seconds while the clock gives milliseconds, hence the division. An
    // explicit 0 cannot be told from an unset dt and also takes the current time.
    const std::int64_t dt = item.dt != 0 ? item.dt : ctx_.clock.NowMs() / 1000;
    ctx_.Db().Write([&](Transaction& tx) {
        // RETURNING hands back the new id from the insert itself, without a second query.
        auto row =
            tx.QueryOne("INSERT INTO news(title, subtitle, body, link, dt, archived) VALUES(?,?,?,?,?,?) RETURNING id",
                        {item.title, item.subtitle, item.body, item.link, dt, item.archived ? 1 : 0});
        id = row ? row->Int(0) : 0;
    });
    return id;
}

void NoticeService::Config(RouteCall& call) {
    nlohmann::ordered_json reply;
    const auto& config = ctx_.options.service_config;
    // A key the configuration lacks is sent as null, so the reply has the same fields either way.
    // The contains test must come first: operator[] on a const json object requires the key to
    // exist.
    for (const char* key : {"content", "tips", "disciplines", "bikes"})
        reply[key] = config.is_object() && config.contains(key) ? nlohmann::ordered_json(config[key]) : nullptr;
    reply["downloadHost"] = ctx_.BaseUrl();
    call.Json(200, reply);
}

void NoticeService::Status(RouteCall& call) {
    // `success` says that the request was answered; the server's state is in `running` alone, and
    // the status code is 200 in both cases.
    call.Json(200, {{"success", true}, {"running", ctx_.running.load()}});
}

void NoticeService::News(RouteCall& call) {
    call.PlayerId();
    nlohmann::ordered_json reply;
    // The list is the same for each player. Order follows the id and not dt, so an item added
    // today with an old dt still comes first. Archived items are filtered out, which leaves
    // `archived` at 0 in the reply.
    ctx_.Db().Read([&](Transaction& tx) {
        auto list = nlohmann::ordered_json::array();
        // Newest first: the client remembers the first id as the latest it has seen.
        for (const auto& row : tx.Query("SELECT id, title, subtitle, body, link, dt, archived FROM news "
                                        "WHERE archived=0 ORDER BY id DESC LIMIT 100")) {
            nlohmann::ordered_json n;
            n["id"] = row.Int(0);
            n["title"] = row.Text(1);
            n["subtitle"] = row.Text(2);
            n["body"] = row.Text(3);
            n["link"] = row.Text(4);
            n["dt"] = row.Int(5);
            n["archived"] = row.Int(6);
            list.push_back(std::move(n));
        }
        reply["success"] = true;
        reply["news"] = std::move(list);
    });
    call.Json(200, reply);
}

void NoticeService::Metrics(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::string event = JsonBody::Text(body, "eventType", 128, true);
    const std::string assign = JsonBody::Text(body, "assignType", 8, true);
    const std::int64_t value = JsonBody::Int(body, "value", -1'000'000'000, 1'000'000'000);
    if (event.empty()) throw HttpError(400, "eventType is empty");
    const char* sql = nullptr;
    // On an empty counter, dec 5 inserts -5; a following inc 8 adds up to 3, and set 2 then
    // replaces that with 2. The negation sits in the VALUES of dec, so its first insert and its
    // later updates both subtract. An unknown word throws before the database is touched.
    if (assign == "inc")
        sql =
            "INSERT INTO metrics(player_id, event_type, value) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, event_type) DO UPDATE SET value=value+excluded.value RETURNING value";
    else if (assign == "dec")
        sql =
            "INSERT INTO metrics(player_id, event_type, value) VALUES(?, ?, -?) "
            "ON CONFLICT(player_id, event_type) DO UPDATE SET value=value+excluded.value RETURNING value";
    else if (assign == "set")
        sql =
            "INSERT INTO metrics(player_id, event_type, value) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, event_type) DO UPDATE SET value=excluded.value RETURNING value";
    else
        throw HttpError(400, "assignType must be inc, dec or set");
    std::int64_t now_value = 0;
    ctx_.Db().Write([&](Transaction& tx) {
        auto row = tx.QueryOne(sql, {player, event, value});
        // RETURNING gives the value after the upsert, so the client gets the new total and not the
        // amount it sent.
        now_value = row ? row->Int(0) : 0;
    });
    nlohmann::ordered_json metrics;
    metrics["eventType"] = event;
    metrics["value"] = now_value;
    metrics["profileId"] = player;
    call.Json(200, {{"success", true}, {"metrics", metrics}});
}

void NoticeService::Email(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::string email = JsonBody::Text(body, "email", 254, true);
    const std::string type = JsonBody::Text(body, "type", 16, true);
    // The type is part of the row's key, so a player can have one address for each of the three;
    // the match is case-sensitive.
    if (type != "facebook" && type != "apple" && type != "google")
        throw HttpError(400, "type must be facebook, apple or google");
    if (email.find('@') == std::string::npos) throw HttpError(400, "email is not an address");
    ctx_.Db().Write([&](Transaction& tx) {
        tx.Exec(
            "INSERT INTO emails(player_id, type, email) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, type) DO UPDATE SET email=excluded.email",
            {player, type, email});
    });
    call.Json(200, {{"success", true}});
}

void NoticeService::PushId(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::string id = JsonBody::Text(body, "notification_id", 4096, true);
    if (id.empty()) throw HttpError(400, "notification_id is empty");
    // The player is the whole key here: a new id replaces the previous one, and updated_ms moves
    // even when the same id is posted again.
    ctx_.Db().Write([&](Transaction& tx) {
        tx.Exec(
            "INSERT INTO push_ids(player_id, notification_id, updated_ms) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id) DO UPDATE SET notification_id=excluded.notification_id, "
            "updated_ms=excluded.updated_ms",
            {player, id, ctx_.clock.NowMs()});
    });
    call.Json(200, {{"success", true}});
}

}  // namespace backend
