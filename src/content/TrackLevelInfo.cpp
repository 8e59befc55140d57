/*
 * Sets up the state of a new race series and looks up its sudden-death level once, at
 * construction, through the service container.
 */
#include "src/content/TrackLevelInfo.h"

#include <utility>

#include "src/content/IMenuLevelsLookup.h"
#include "src/frame/AllServices.h"

namespace mx {

TrackLevelInfo::TrackLevelInfo(mx::PlayMode playMode, std::optional<std::string> divisionIdByDisciplines,
                               GameLevel level, bool isPractice, std::function<void()> toMenu)
    : ToMenu(std::move(toMenu)),
      IsPractice(isPractice),
      PlayMode(playMode),
      DivisionIdByDisciplines(std::move(divisionIdByDisciplines)),
      Level(std::move(level)) {
    // Without a division there is no key for the lookup, so SuddenDeathLevel stays empty.
    if (!DivisionIdByDisciplines) return;
    if (auto* levels = AllServices::Container().Single<IMenuLevelsLookup>()) {
        SuddenDeathLevel = levels->FindSuddenDeathLevel(PlayMode, *DivisionIdByDisciplines);
    }
}

}  // namespace mx
