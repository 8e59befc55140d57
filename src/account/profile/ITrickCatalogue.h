#pragma once

#include <string>
#include <vector>

namespace mx {

// What the synced sets and the login sync need of the trick catalogue: the tiers and the tricks in
// catalogue order with their bought state, and marking one bought. Implemented by the scoring side
// over the scene's catalogue and registered in the service container; with no catalogue in the scene
// the lists are empty.
class ITrickCatalogue {
public:
    struct Entry {
        std::string Name;
        bool Bought = false;
    };

    virtual ~ITrickCatalogue() = default;
    virtual std::vector<Entry> Tiers() const = 0;
    virtual std::vector<Entry> Tricks() const = 0;
    // False when no tier (trick) has that name or it is bought already; otherwise marks it bought,
    // stores 1 under its bought key, adds the key to the profile's bought set and answers true.
    virtual bool SetTierBought(const std::string& name) = 0;
    virtual bool SetTrickBought(const std::string& name) = 0;
};

}  // namespace mx
