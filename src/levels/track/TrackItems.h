#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/levels/track/BackOverride.h"
#include "src/levels/track/PropsItem.h"

namespace mx {

// "track_items" of a level bundle: the track object, the props placed on it in order, and the
// adjustment of the background for this track.
struct TrackItems {
    std::optional<TrackItem> Track;
    std::vector<PropsItem> Props;
    std::optional<mx::BackOverride> BackOverride;

    void Add(TrackItem item) { Track = std::move(item); }
    void Add(PropsItem item) { Props.push_back(std::move(item)); }
    void Clear() {
        Track.reset();
        Props.clear();
    }
};

// "unique_items" of a background bundle: props placed once under the background.
struct UniqueItems {
    std::vector<PropsItem> Props;
};

MX_JSON_RECORD_ANYCASE(TrackItems, Track, Props, BackOverride)
MX_JSON_RECORD_ANYCASE(UniqueItems, Props)

}  // namespace mx
