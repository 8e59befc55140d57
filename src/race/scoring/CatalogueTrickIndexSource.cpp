/*
 * Passes name and category lookups on to the catalogue, resolving the handle anew on each call so
 * that a catalogue destroyed in between is noticed.
 */
#include "src/race/scoring/CatalogueTrickIndexSource.h"

namespace mx {

int CatalogueTrickIndexSource::GetTrickIndexByName(const std::string& trick) const {
    const AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr ? c->GetTrickIndexByName(trick) : -1;
}

int CatalogueTrickIndexSource::GetTrickIndexByCategory(int index, int category) const {
    const AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr ? c->GetTrickIndexByCategory(index, category) : -1;
}

}  // namespace mx
