#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"
#include "src/levels/Division.h"

namespace mx {

// The divisions of one play mode that hold levels of one discipline, in catalogue order.
// Read-only after construction; only the divisions' bought state changes.
class DivisionsWithDiscepline {
public:
    DivisionsWithDiscepline() = default;
    DivisionsWithDiscepline(std::string discepline, std::vector<std::shared_ptr<Division>> divisions)
        : _discepline(std::move(discepline)), _divisions(std::move(divisions)) {}

    // The discipline's display text from the catalogue.
    const std::string& Discepline() const { return _discepline; }
    const std::vector<std::shared_ptr<Division>>& Divisions() const { return _divisions; }

    // One key-only preference per division whose practice is bought, in order.
    std::vector<Preference> GetBoughtedPreferences() const;
    // Takes over the server's bought keys: a division not yet bought locally is marked bought and
    // sets changed; every key found is removed from serverPrefs. The stored values are not read.
    void SyncBought(bool& changed, std::map<std::string, std::string>& serverPrefs);

private:
    std::string _discepline;
    std::vector<std::shared_ptr<Division>> _divisions;
};

}  // namespace mx
