/*
 * Forwards each question to the catalogue behind the handle, resolving the handle on every call so
 * that a destroyed catalogue is noticed; without one the checks answer false and the indices -1.
 */
#include "src/race/scoring/CatalogueTrickAvailability.h"

namespace mx {

bool CatalogueTrickAvailability::CheckTrick(int trickIndex) const {
    AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr && c->CheckTrick(trickIndex);
}

bool CatalogueTrickAvailability::CheckTier(int tier) const {
    AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr && c->CheckTier(tier);
}

int CatalogueTrickAvailability::Current360TrickIndex() const {
    // Not const here, since the lookup caches its result in the catalogue.
    AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr ? c->Current360TrickIndex() : -1;
}

int CatalogueTrickAvailability::GetTrickIndexByCategory(int index, int category) const {
    const AllMXTricksManager* c = catalogue_.Get();
    return c != nullptr ? c->GetTrickIndexByCategory(index, category) : -1;
}

}  // namespace mx
