#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/holders/JsonLoadedItems.h"
#include "src/content/holders/JsonVersion.h"

namespace mx {

// The version list "mx_main_json": one entry per data file. The local list says what the app holds,
// the downloaded one what the store has; Sync turns the local list into the server's with the marks
// of what must be fetched.
class JsonVersions final : public IServerLoadable {
public:
    // Non-zero puts the whole content update in debug mode.
    std::int32_t Debug = 0;
    std::vector<JsonVersion> Jsons;

    // The update rule. An entry ends marked exactly when the server lists it and the app had no entry
    // with its Id, held a lower Version, or still had it marked. contentFileStillNeeded (the main bundle
    // group or a banner is still missing) also marks the first unmarked content-file entry, because
    // the content file's download is what queues those.
    void Sync(const JsonVersions& comparable, bool contentFileStillNeeded);

    std::vector<JsonVersion> GetItemsClone() const { return JsonLoadedItems<JsonVersion>::GetItemsClone(Jsons); }
    std::vector<std::string> GetNotUpdatedNames() const {
        return JsonLoadedItems<JsonVersion>::GetNotUpdatedNames(Jsons);
    }
    // Some entry's store path ("/json/" + name + ".json") is fileName.
    bool ContainsFileName(std::string_view fileName) const;
    // Clears the mark of every entry whose store path is fileName.
    void SetUpdated(std::string_view fileName);

    JsonLoadedItems<JsonVersion>& Comparer() { return _comparer; }

private:
    JsonLoadedItems<JsonVersion> _comparer;
};

MX_JSON_RECORD(JsonVersions, Debug, Jsons)

}  // namespace mx
