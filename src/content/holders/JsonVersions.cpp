/*
 * Merges a downloaded version list into the local one and keeps the marks that say which files
 * still need fetching. Sync sets the marks, and SetUpdated clears them by store path.
 */
#include "src/content/holders/JsonVersions.h"

#include <algorithm>

#include "src/content/PathKeys.h"

namespace mx {

void JsonVersions::Sync(const JsonVersions& comparable, bool contentFileStillNeeded) {
    using Items = JsonLoadedItems<JsonVersion>;
    // Both judged against the local list as it was before this sync.
    const std::vector<std::int32_t> stale = Items::GetNotUpdatedIds(Jsons, comparable.Jsons);
    const std::vector<std::int32_t> fresh = Items::GetNewestIds(Jsons, comparable.Jsons);
    Debug = comparable.Debug;

    // Local entries the server no longer lists drop out here, and marks copied from the server are
    // cleared next. Take unmarked local Ids 1 and 2 at versions 2 and 5, and server Ids 1, 2 and 3
    // at versions 3, 5 and 1: stale is {1}, fresh is {3}, and only Id 2 ends unmarked.
    Jsons = comparable.GetItemsClone();
    Items::SetAllUpdated(Jsons);
    std::vector<std::int32_t> marked = stale;
    marked.insert(marked.end(), fresh.begin(), fresh.end());
    Items::SetNotUpdated(Jsons, marked);

    if (contentFileStillNeeded) {
        const std::string content = PathKeys::ContentJsonName();
        const auto it = std::find_if(Jsons.begin(), Jsons.end(),
                                     [&](const JsonVersion& v) { return !v.IsNotUpdated && v.Name == content; });
        if (it != Jsons.end()) it->IsNotUpdated = true;
    }
}

bool JsonVersions::ContainsFileName(std::string_view fileName) const {
    return std::any_of(Jsons.begin(), Jsons.end(),
                       [&](const JsonVersion& v) { return PathKeys::GetJsonResourcePath(v.Name) == fileName; });
}

void JsonVersions::SetUpdated(std::string_view fileName) {
    for (JsonVersion& v : Jsons) {
        if (PathKeys::GetJsonResourcePath(v.Name) == fileName) v.IsNotUpdated = false;
    }
}

}  // namespace mx
