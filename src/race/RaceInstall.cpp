/*
 * Registers a TrackSeriesFactory as the shared ITrackSeriesFactory only when the container holds
 * none, so a repeated call changes nothing.
 */
#include "src/race/RaceInstall.h"

#include <memory>

#include "src/frame/AllServices.h"
#include "src/race/TrackSeriesFactory.h"

namespace mx {

void RaceInstall::Install() {
    AllServices& container = AllServices::Container();
    if (container.Single<ITrackSeriesFactory>() == nullptr) {
        container.RegisterSingle<ITrackSeriesFactory>(std::make_shared<TrackSeriesFactory>());
    }
}

}  // namespace mx
