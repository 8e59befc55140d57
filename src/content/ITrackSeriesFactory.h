#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/content/GameLevel.h"
#include "src/account/economy/PlayMode.h"
#include "src/frame/IService.h"

namespace mx {

// Defined by the race rules, built after content; the loader only holds and hands on the series.
class TrackLevelInfo;

// How the scene loader gets a race series it must build itself (the legacy track scenes, the debug
// series) without including the race rules. The race code registers its factory under this type in
// the service container; while nothing is registered the loader builds no series.
class ITrackSeriesFactory : public IService {
public:
    // A new series at race 1; never null for a working factory.
    virtual std::shared_ptr<TrackLevelInfo> CreateSeries(PlayMode playMode,
                                                         std::optional<std::string> divisionIdByDisciplines,
                                                         GameLevel level, bool isPractice,
                                                         std::function<void()> toMenu) = 0;
};

}  // namespace mx
