/*
 * Builds each series as a new shared TrackLevelInfo at race 1, moving the key, level and callback
 * through to its constructor, which looks up the division during the call.
 */
#include "src/race/TrackSeriesFactory.h"

#include <utility>

#include "src/race/TrackLevelInfo.h"

namespace mx {

std::shared_ptr<TrackLevelInfo> TrackSeriesFactory::CreateSeries(PlayMode playMode,
                                                                 std::optional<std::string> divisionIdByDisciplines,
                                                                 GameLevel level, bool isPractice,
                                                                 std::function<void()> toMenu) {
    return std::make_shared<TrackLevelInfo>(playMode, std::move(divisionIdByDisciplines), std::move(level), isPractice,
                                            std::move(toMenu));
}

}  // namespace mx
