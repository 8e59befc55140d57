#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/content/ITrackSeriesFactory.h"

namespace mx {

// The race series the scene loader builds for itself (legacy track scenes, the debug series):
// registered as ITrackSeriesFactory by RaceInstall, so content never includes the race rules.
class TrackSeriesFactory final : public ITrackSeriesFactory {
public:
    std::shared_ptr<TrackLevelInfo> CreateSeries(PlayMode playMode, std::optional<std::string> divisionIdByDisciplines,
                                                 GameLevel level, bool isPractice,
                                                 std::function<void()> toMenu) override;
};

}  // namespace mx
