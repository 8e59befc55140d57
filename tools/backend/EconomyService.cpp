/*
 * The POST handlers read and bound the whole body first, so bad input throws HttpError before a
 * write transaction opens. All database work of a request then runs in one Read or Write call, and
 * the answer is sent after that call returns. Where a change carries an id, the id is inserted
 * first and the change applied only if that insert added a row, so a resent request is harmless to
 * the totals. Balances move by signed changes and stop at 0.
 */
#include "tools/backend/EconomyService.h"

#include <cmath>

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"
#include "tools/backend/ProfileService.h"

namespace backend {
namespace {

// Bounds a single posted amount in either direction. Even a full list of 5000 transactions at this
// size moves one currency by 5,000,000,000,000, far inside 64 bits.
constexpr std::int64_t kMaxAmount = 1'000'000'000;
constexpr std::int64_t kMaxDivision = 1000;
constexpr std::int64_t kMaxMode = 3;
constexpr std::size_t kMaxTransactions = 5000;

// DbRow is read by position and ProfileService::CurrencyRecord receives this row whole, so the
// column order is a contract between the two.
const char* const kCurrencySelect =
    "SELECT id, coins, gems, energy, fuel, energy_capacity, fuel_capacity FROM players WHERE id=?";

// Write handlers also call this only for its check: it throws 404 before they change anything for
// a player who has no row.
DbRow CurrencyRow(Transaction& tx, std::int64_t player) {
    auto row = tx.QueryOne(kCurrencySelect, {player});
    if (!row) throw HttpError(404, "no such player");
    return *row;
}

// Keeps "not set" apart from 0 in the reply: nullopt becomes JSON null.
nlohmann::ordered_json NullableInt(const std::optional<std::int64_t>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

// A player without a stats row gets zeros rather than an error, so reading statistics never needs
// the row to exist.
nlohmann::ordered_json StatsRecord(Transaction& tx, std::int64_t player) {
    auto row = tx.QueryOne(
        "SELECT coins_earned, games_played, games_won, games_lost, tricks_done, meters_drove, "
        "max_speed, rating FROM stats WHERE player_id=?",
        {player});
    nlohmann::ordered_json s;
    s["playerId"] = player;
    // keys[i] names column i of the SELECT above. Adding a statistic means changing the query,
    // this list and the loop's 8 together, or values land under the wrong name.
    const char* keys[] = {"coins_earned", "games_played", "games_won", "games_lost",
                          "tricks_done",  "meters_drove", "max_speed", "rating"};
    for (std::size_t i = 0; i < 8; ++i) s[keys[i]] = row ? row->Int(i) : 0;
    return s;
}

// Records a change's id; false when it was applied before. A change without an id (an older game's)
// is applied every time it comes.
bool FirstTime(Transaction& tx, std::int64_t player, const char* route, const std::optional<std::string>& id) {
    // An empty id counts as no id and is not stored; if it were, a second change with an empty id
    // would look like a repeat and be dropped.
    if (!id || id->empty()) return true;
    return tx.Exec("INSERT OR IGNORE INTO applied_changes(player_id, route, change_id) VALUES(?, ?, ?)",
                   {player, std::string(route), *id}) != 0;
}

}  // namespace

// The handlers capture `this`, so the service must outlive the router's use of them. Each route
// requires authorization, and the handlers take the player from the call, not from the body.
void EconomyService::Register(Router& router) {
    router.Add("GET", "/currency", AuthMode::Required, [this](RouteCall& c) { GetCurrency(c); });
    router.Add("POST", "/currency", AuthMode::Required, [this](RouteCall& c) { PostCurrency(c); });
    router.Add("POST", "/transactions/currency", AuthMode::Required, [this](RouteCall& c) { PostTransactions(c); });
    router.Add("GET", "/currency/flush", AuthMode::Required, [this](RouteCall& c) { GetFlush(c); });
    router.Add("POST", "/currency/flush", AuthMode::Required, [this](RouteCall& c) { PostFlush(c); });
    router.Add("GET", "/stats", AuthMode::Required, [this](RouteCall& c) { GetStats(c); });
    router.Add("POST", "/stats", AuthMode::Required, [this](RouteCall& c) { PostStats(c); });
}

// Balances and trophies are read in one transaction. Here "trophies" is an array holding one entry
// for the player, while POST "/currency" puts the division trophies directly under the same key.
void EconomyService::GetCurrency(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        const auto row = CurrencyRow(tx, player);
        const std::int64_t total = ProfileService::TrophiesTotal(tx, player);
        nlohmann::ordered_json entry;
        entry["playerId"] = player;
        entry["trophies"] = ProfileService::DivisionTrophies(tx, player);
        entry["trophiesTotal"] = total;
        reply["success"] = true;
        reply["currency"] = ProfileService::CurrencyRecord(row);
        reply["trophiesTotal"] = total;
        reply["trophies"] = nlohmann::ordered_json::array({entry});
    });
    call.Json(200, reply);
}

// Applies two independent kinds of change in one transaction: the balance and capacity update,
// guarded by the body's own id, and the trophy results, each guarded by its own. Absent amounts
// read as 0, so a body with only trophies leaves the balances as they are.
void EconomyService::PostCurrency(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::int64_t coins = JsonBody::Int(body, "coins", -kMaxAmount, kMaxAmount, 0);
    const std::int64_t gems = JsonBody::Int(body, "gems", -kMaxAmount, kMaxAmount, 0);
    const std::int64_t energy = JsonBody::Int(body, "energy", -kMaxAmount, kMaxAmount, 0);
    const std::int64_t fuel = JsonBody::Int(body, "fuel", -kMaxAmount, kMaxAmount, 0);
    const std::int64_t energy_capacity = JsonBody::Int(body, "energyCapacity", 0, kMaxAmount, 0);
    const std::int64_t fuel_capacity = JsonBody::Int(body, "fuelCapacity", 0, kMaxAmount, 0);
    const std::optional<std::string> change_id = JsonBody::NullableText(body, "id", 64);
    struct Result {
        std::int64_t division, mode;
        bool win;
        std::string id;  // empty: an older game's result, counted every time it comes
    };
    // Collected in full before the write starts, so one malformed result refuses the request with
    // no earlier result applied.
    std::vector<Result> results;
    if (const auto* list = JsonBody::List(body, "trophies", 1000)) {
        for (const auto& item : *list) {
            if (!item.is_object()) throw HttpError(400, "a trophy result must be an object");
            // A missing result is refused here; a null one reads as empty text and fails the
            // win/lose test below. Division and mode have no fallback, so they must be present
            // too.
            const std::string result = JsonBody::Text(item, "result", 8, true);
            if (result != "win" && result != "lose") throw HttpError(400, "result must be \"win\" or \"lose\"");
            results.push_back({JsonBody::Int(item, "division", 0, kMaxDivision),
                               JsonBody::Int(item, "mode", 0, kMaxMode), result == "win",
                               JsonBody::NullableText(item, "id", 64).value_or("")});
        }
    }

    nlohmann::ordered_json reply;
    ctx_.Db().Write([&](Transaction& tx) {
        CurrencyRow(tx, player);
        // Amounts are changes; a balance never drops below 0. Capacities are absolute, 0 leaves them.
        if (FirstTime(tx, player, "/currency", change_id))
            tx.Exec(
                "UPDATE players SET coins=MAX(0, coins+?), gems=MAX(0, gems+?), energy=MAX(0, energy+?), "
                "fuel=MAX(0, fuel+?), energy_capacity=CASE WHEN ?>0 THEN ? ELSE energy_capacity END, "
                "fuel_capacity=CASE WHEN ?>0 THEN ? ELSE fuel_capacity END, is_new=0 WHERE id=?",
                {coins, gems, energy, fuel, energy_capacity, energy_capacity, fuel_capacity, fuel_capacity, player});
        // The body's id does not cover these. If a request is resent with results "r1" and "r2"
        // and only "r1" is on record, the balances stay put, "r1" is skipped and "r2" is applied.
        for (const auto& r : results) {
            if (!r.id.empty() &&
                tx.Exec("INSERT OR IGNORE INTO trophy_results(player_id, result_id) VALUES(?, ?)", {player, r.id}) == 0)
                continue;  // applied when it first came
            ctx_.trophies.Apply(tx, player, r.mode, r.division, r.win);
        }
        // Read back inside the same transaction after the updates, so the client gets the
        // resulting balances even when its change was a repeat.
        reply["success"] = true;
        reply["currency"] = ProfileService::CurrencyRecord(CurrencyRow(tx, player));
        reply["trophiesTotal"] = ProfileService::TrophiesTotal(tx, player);
        reply["trophies"] = ProfileService::DivisionTrophies(tx, player);
    });
    call.Json(200, reply);
}

// Applies a batch of id-stamped changes, grouped by currency. An id is unique per player and
// currency, so the same id under "coins" and "gems" names two transactions, while a second copy in
// one list is skipped like a resend.
void EconomyService::PostTransactions(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    struct Tx {
        std::string currency, id;
        std::int64_t count;
    };
    std::vector<Tx> pending;
    // These literals serve as body keys, as stored currency names and as column names of players,
    // so all three must keep the same spelling. The order here is also the order of application.
    for (const char* currency : {"coins", "gems", "fuel", "energy"}) {
        const auto* list = JsonBody::List(body, currency, kMaxTransactions);
        if (!list) continue;
        for (const auto& item : *list) {
            if (!item.is_object()) throw HttpError(400, "a transaction must be an object");
            std::string id = JsonBody::Text(item, "id", 64, true);
            // Text gives "" for a null id as well, so this refuses both; sharing one empty id
            // would make all but the first transaction look like repeats.
            if (id.empty()) throw HttpError(400, "a transaction id is empty");
            pending.push_back({currency, std::move(id), JsonBody::Int(item, "count", -kMaxAmount, kMaxAmount)});
        }
    }
    std::int64_t applied = 0;
    ctx_.Db().Write([&](Transaction& tx) {
        CurrencyRow(tx, player);
        for (const auto& t : pending) {
            // An id the service has seen before was applied then: a resent batch changes nothing.
            if (tx.Exec("INSERT INTO currency_transactions(player_id, currency, tx_id, amount) VALUES(?, ?, ?, ?) "
                        "ON CONFLICT(player_id, currency, tx_id) DO NOTHING",
                        {player, t.currency, t.id, t.count}) == 0)
                continue;
            // A column name can't be a bound parameter, so it is joined into the SQL. That holds
            // only because it comes from the fixed list above, never from the body.
            const std::string sql = "UPDATE players SET " + t.currency + "=MAX(0, " + t.currency + "+?) WHERE id=?";
            // The floor applies at each step, so order matters: from 5, a change of -10 then +3
            // ends at 3, while +3 then -10 ends at 0.
            tx.Exec(sql, {t.count, player});
            ++applied;
        }
    });
    // Counts the transactions new to this request, not those sent: 3 sent with 1 already on record
    // answers 2.
    call.Json(200, {{"success", true}, {"applied", applied}});
}

// A refill that isn't running is stored as NULL and answered as null, not 0.
void EconomyService::GetFlush(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        auto row = tx.QueryOne("SELECT fuel_refill, energy_refill FROM players WHERE id=?", {player});
        if (!row) throw HttpError(404, "no such player");
        reply["success"] = true;
        reply["fuel"] = NullableInt(row->OptInt(0));
        reply["energy"] = NullableInt(row->OptInt(1));
    });
    call.Json(200, reply);
}

// Updates only the refill starts the body names: {"fuel":0} clears fuel's and leaves energy's
// alone. The values are absolute, so a resend needs no id.
void EconomyService::PostFlush(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const auto fuel = JsonBody::OptInt(body, "fuel", 0, INT64_MAX);
    const auto energy = JsonBody::OptInt(body, "energy", 0, INT64_MAX);
    // Both count as missing when null, so a client clears a refill by sending 0, not null.
    if (!fuel && !energy) throw HttpError(400, "missing fuel or energy");
    ctx_.Db().Write([&](Transaction& tx) {
        CurrencyRow(tx, player);
        // 0 clears the refill start; a time starts it.
        if (fuel)
            tx.Exec("UPDATE players SET fuel_refill=? WHERE id=?", {*fuel > 0 ? DbValue(*fuel) : DbValue(), player});
        if (energy)
            tx.Exec("UPDATE players SET energy_refill=? WHERE id=?",
                    {*energy > 0 ? DbValue(*energy) : DbValue(), player});
    });
    call.Json(200, {{"success", true}});
}

void EconomyService::GetStats(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        reply["success"] = true;
        reply["stats"] = StatsRecord(tx, player);
    });
    call.Json(200, reply);
}

void EconomyService::PostStats(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    // Pairs each body key with its stats column. The column half is joined into SQL below, so it
    // must stay a literal. maxSpeed is absent because it is kept as a maximum, not added up.
    static const std::pair<const char*, const char*> kDeltas[] = {{"coinsEarned", "coins_earned"},
                                                                  {"gamesPlayed", "games_played"},
                                                                  {"gamesWon", "games_won"},
                                                                  {"gamesLost", "games_lost"},
                                                                  {"tricksDone", "tricks_done"},
                                                                  {"metersDrove", "meters_drove"},
                                                                  {"rating", "rating"}};
    std::vector<std::pair<std::string, std::int64_t>> deltas;
    for (const auto& [key, column] : kDeltas)
        if (auto v = JsonBody::OptInt(body, key, -kMaxAmount, kMaxAmount)) deltas.emplace_back(column, *v);
    std::optional<std::int64_t> max_speed;
    // Speeds may come as fractions but are stored whole, halves rounding up: 87.5 becomes 88. A
    // null counts as absent, and the range check keeps the rounding within 64 bits.
    if (JsonBody::Has(body, "maxSpeed") && !body["maxSpeed"].is_null())
        max_speed = static_cast<std::int64_t>(std::llround(JsonBody::Real(body, "maxSpeed", 0.0, 1.0e6)));
    if (deltas.empty() && !max_speed) throw HttpError(400, "no statistic in body");

    const std::optional<std::string> change_id = JsonBody::NullableText(body, "id", 64);

    nlohmann::ordered_json reply;
    ctx_.Db().Write([&](Transaction& tx) {
        // The updates below would match nothing for a player without a stats row, so one is made
        // first; an existing row is left alone.
        tx.Exec("INSERT INTO stats(player_id) VALUES(?) ON CONFLICT(player_id) DO NOTHING", {player});
        if (!FirstTime(tx, player, "/stats", change_id)) {
            // Emptying the captured changes turns the rest of the lambda into a plain read, so a
            // repeat gets the same shape of answer as the first request.
            deltas.clear();  // applied when it first came: the totals are the answer
            max_speed.reset();
        }
        for (const auto& [column, delta] : deltas) {
            const std::string sql = "UPDATE stats SET " + column + "=MAX(0, " + column + "+?) WHERE player_id=?";
            tx.Exec(sql, {delta, player});
            // Rating counts in the weekly leagues too, within this transaction. The league gets
            // the posted change, not the new total.
            if (column == "rating") leagues_.AddRating(tx, player, delta);
        }
        // Top speed is a maximum: an older, lower value from another device never lowers it.
        if (max_speed) tx.Exec("UPDATE stats SET max_speed=MAX(max_speed, ?) WHERE player_id=?", {*max_speed, player});
        reply["success"] = true;
        // The record goes out as a one-element array under "updated", unlike the bare "stats"
        // object of the GET.
        reply["updated"] = nlohmann::ordered_json::array({StatsRecord(tx, player)});
    });
    call.Json(200, reply);
}

}  // namespace backend
