#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace backend {

class BackendLog;
class ContentStore;
class Transaction;

// How a race result changes a division's trophies, from the divisions of the levels catalogue the
// content store serves, so the service decides what the game shows: a loss (sent at a series' start)
// holds back up to the division's loss, a win gives its win plus what was held back, up to its capacity.
// Divisions the catalogue does not name, or a service without one, use the flat amounts.
class TrophyRules {
public:
    struct Division {
        std::int64_t win = 0;
        std::int64_t lose = 0;
        std::int64_t capacity = 0;
    };

    TrophyRules(std::int64_t flatWin, std::int64_t flatLoss) : flat_win_(flatWin), flat_loss_(flatLoss) {}

    // Reads "json/mx_content.json" from the store; a missing or unreadable catalogue is logged and leaves
    // the flat amounts.
    void Load(const ContentStore& content, const BackendLog& log);
    // The division of the game's trophy-account key (its number less one).
    std::shared_ptr<const Division> Find(std::int64_t divisionKey) const;

    // Applies one result to the player's account of that discipline and division, inside the transaction.
    void Apply(Transaction& tx, std::int64_t player, std::int64_t mode, std::int64_t division, bool win) const;

    // The catalogue's text parsed into divisions by key; none when it names none.
    static std::map<std::int64_t, Division> Parse(std::string_view catalogue);

private:
    std::int64_t flat_win_;
    std::int64_t flat_loss_;
    mutable std::mutex mutex_;
    std::shared_ptr<const std::map<std::int64_t, Division>> divisions_ =
        std::make_shared<std::map<std::int64_t, Division>>();
};

}  // namespace backend
