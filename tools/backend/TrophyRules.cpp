/*
 * Turns the levels catalogue into trophy rules by division and applies race results with them.
 * Load builds a new map and swaps it in under the mutex, while Find hands out a division that
 * keeps its own map alive, so a reload does not disturb a result being applied. Apply reads the
 * player's row and writes the new amounts back in the caller's transaction.
 */
#include "tools/backend/TrophyRules.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/backend/BackendLog.h"
#include "tools/backend/ContentStore.h"
#include "tools/backend/Transaction.h"

namespace backend {

namespace {

constexpr const char* kCatalogue = "json/mx_content.json";

// A missing, non-integer or negative member counts as 0, which makes Parse skip a division without
// a proper number.
std::int64_t Field(const nlohmann::json& division, const char* key) {
    const auto it = division.find(key);
    return it != division.end() && it->is_number_integer() ? std::max<std::int64_t>(0, it->get<std::int64_t>()) : 0;
}

}  // namespace

std::map<std::int64_t, TrophyRules::Division> TrophyRules::Parse(std::string_view catalogue) {
    std::map<std::int64_t, Division> divisions;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends as an empty map.
    const nlohmann::json doc = nlohmann::json::parse(catalogue, nullptr, false);
    if (!doc.is_object()) return divisions;
    const auto levels = doc.find("MenuLevelsDTO");
    if (levels == doc.end() || !levels->is_object()) return divisions;
    const auto list = levels->find("Divisions");
    if (list == levels->end() || !list->is_array()) return divisions;
    for (const auto& d : *list) {
        if (!d.is_object() || Field(d, "Number") < 1) continue;
        // Number 3 is stored under key 2; a later division with the same number replaces the
        // earlier one.
        divisions[Field(d, "Number") - 1] = {Field(d, "TropheyWin"), Field(d, "TropheyLose"),
                                             Field(d, "TropheyCapacity")};
    }
    return divisions;
}

void TrophyRules::Load(const ContentStore& content, const BackendLog& log) {
    // When the catalogue cannot be read this stays empty and still replaces the old map, so the
    // flat amounts apply.
    auto divisions = std::make_shared<std::map<std::int64_t, Division>>();
    if (const auto text = content.Read(kCatalogue)) {
        *divisions = Parse(*text);
        if (divisions->empty())
            log.Warning(std::string(kCatalogue) + " names no divisions; trophies use the flat amounts");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    divisions_ = std::move(divisions);
}

std::shared_ptr<const TrophyRules::Division> TrophyRules::Find(std::int64_t divisionKey) const {
    std::shared_ptr<const std::map<std::int64_t, Division>> divisions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        divisions = divisions_;
    }
    const auto it = divisions->find(divisionKey);
    if (it == divisions->end()) return nullptr;
    // The pointer aims at one division but shares ownership of the whole map.
    return std::shared_ptr<const Division>(divisions, &it->second);
}

void TrophyRules::Apply(Transaction& tx, std::int64_t player, std::int64_t mode, std::int64_t division,
                        bool win) const {
    const auto row = tx.QueryOne("SELECT trophies FROM trophies WHERE player_id=? AND mode=? AND division=?",
                                 {player, mode, division});
    const std::int64_t current = row ? std::max<std::int64_t>(0, row->Int(0)) : 0;
    std::int64_t next = 0;
    if (const auto rules = Find(division)) {
        const auto held_row = tx.QueryOne("SELECT held FROM trophy_holds WHERE player_id=? AND mode=? AND division=?",
                                          {player, mode, division});
        const std::int64_t held = held_row ? std::max<std::int64_t>(0, held_row->Int(0)) : 0;
        std::int64_t hold = 0;
        if (win) {
            // The game's award: the win and what the series' start held back, never above the capacity.
            const std::int64_t award = rules->win + held;
            // With win 30, held 10 and capacity 100, 50 trophies become 90 and 80 become 100; 120
            // stay 120, as the clamp never takes any away. The award is at least 0, as clamp
            // needs.
            next = current + std::clamp<std::int64_t>(rules->capacity - current, 0, award);
        } else {
            // With a loss of 20 and only 15 trophies, 15 are held and 0 remain, so a later win
            // gives back no more than was taken.
            hold = std::min(rules->lose, current);
            next = current - hold;
        }
        // A win stores 0 here, so a held amount is given back once; a loss overwrites the earlier
        // amount.
        tx.Exec(
            "INSERT INTO trophy_holds(player_id, mode, division, held) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(player_id, mode, division) DO UPDATE SET held=excluded.held",
            {player, mode, division, hold});
    } else {
        // The flat path stops at 0, knows no capacity and leaves trophy_holds alone.
        next = std::max<std::int64_t>(0, current + (win ? flat_win_ : -flat_loss_));
    }
    tx.Exec(
        "INSERT INTO trophies(player_id, mode, division, trophies) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(player_id, mode, division) DO UPDATE SET trophies=excluded.trophies",
        {player, mode, division, next});
}

}  // namespace backend
