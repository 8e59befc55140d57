/*
 * Forwards the menus' match and practice starts to the MultiplayerReplaysLoader, looked up anew on
 * each call so that no pointer to an earlier scene's loader is kept.
 */
#include "src/replays/MatchEntryLink.h"

#include <utility>

#include "engine/core/Debug.h"
#include "src/replays/MultiplayerReplaysLoader.h"

namespace mx {

IMultiplayerReplaysLoader::Entry MatchEntryLink::StartFindReplay(std::shared_ptr<TrackLevelInfo> series) {
    MultiplayerReplaysLoader* entry = MultiplayerReplaysLoader::Instance();
    if (entry == nullptr) {
        engine::Debug::LogError("Match entry: none in this scene; the match does not start");
        // The same result stands for an unknown division, so a caller can tell the two cases apart
        // by the log alone.
        return Entry::NoSeries;
    }
    return entry->StartFindReplay(std::move(series));
}

IMultiplayerReplaysLoader::Entry MatchEntryLink::StartPractice(std::shared_ptr<TrackLevelInfo> series,
                                                               PracticeType practiceType) {
    MultiplayerReplaysLoader* entry = MultiplayerReplaysLoader::Instance();
    if (entry == nullptr) {
        engine::Debug::LogError("Match entry: none in this scene; the practice does not start");
        return Entry::NoSeries;
    }
    return entry->StartPractice(std::move(series), practiceType);
}

}  // namespace mx
