/*
 * Adapts the scene's trick catalogue to plain name and bought-flag entries for reading, and passes
 * bought marks back to it by name. Nothing is cached between calls, so a catalogue that appears,
 * changes or goes away is noticed at the next call.
 */
#include "src/race/scoring/TrickCatalogueSync.h"

#include "src/race/scoring/AllMXTricksManager.h"

namespace mx {

namespace {

// Serves tiers and tricks alike, since it needs only Name and IsBought() of a record; the entries
// keep the catalogue's order.
template <class T>
std::vector<ITrickCatalogue::Entry> EntriesOf(const std::vector<T>& records) {
    std::vector<ITrickCatalogue::Entry> entries;
    entries.reserve(records.size());
    for (const auto& r : records) entries.push_back({r.Name, r.IsBought()});
    return entries;
}

}  // namespace

std::vector<ITrickCatalogue::Entry> TrickCatalogueSync::Tiers() const {
    const AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr ? EntriesOf(catalogue->Tiers()) : std::vector<Entry>();
}

std::vector<ITrickCatalogue::Entry> TrickCatalogueSync::Tricks() const {
    const AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr ? EntriesOf(catalogue->Tricks()) : std::vector<Entry>();
}

bool TrickCatalogueSync::SetTierBought(const std::string& name) {
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    // The null test comes first and short-circuits, so without a catalogue the answer is false and
    // no call is made.
    return catalogue != nullptr && catalogue->SetTierBought(name);
}

bool TrickCatalogueSync::SetTrickBought(const std::string& name) {
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr && catalogue->SetTrickBought(name);
}

}  // namespace mx
