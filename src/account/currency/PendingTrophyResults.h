#pragma once
// The race results of the trophy accounts not yet taken by the game service, kept in the preferences
// until a successful reply names them, so a result reported while the service is down is sent again
// (at the next result and at the next login sync) instead of being lost. Each result carries an id the
// service remembers: a result sent again after a lost reply is counted once. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "src/account/protocol/UpdateTrophies.h"

namespace mx {

class PendingTrophyResults {
public:
    struct Entry {
        UpdateTrophies result;
        std::string user;  // the signed-in user the result was won or lost by
    };

    static constexpr const char* kStoreKey = "PendingTrophyResults";

    // Keeps a result (its id given here) for the user.
    static void Add(UpdateTrophies result, const std::string& user);
    // The kept results of the user, oldest first.
    static std::vector<UpdateTrophies> For(const std::string& user);
    // Forgets the results of these ids.
    static void Forget(const std::vector<std::string>& ids);

private:
    static std::vector<Entry> Load();
    static void Store(const std::vector<Entry>& entries);
};

}  // namespace mx
