#pragma once

#include "src/levels/IMultiplayerReplaysLoader.h"

namespace mx {

// The level menus' match flow answered by the menu scene's head-to-head entry (MultiplayerReplaysLoader);
// without one awake a start is logged and refused.
class MatchEntryLink final : public IMultiplayerReplaysLoader {
public:
    Entry StartFindReplay(std::shared_ptr<TrackLevelInfo> series) override;
    Entry StartPractice(std::shared_ptr<TrackLevelInfo> series, PracticeType practiceType) override;
};

}  // namespace mx
