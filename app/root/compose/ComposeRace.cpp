#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/account/profile/ITrickCatalogue.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/frame/AllServices.h"
#include "src/race/TrackSeriesFactory.h"
#include "src/race/scoring/SceneTrickTier.h"
#include "src/race/scoring/TrickCatalogueSync.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx::root {

void ComposeRace(AllServices& c) {
    Put<ITrackSeriesFactory>(c, Make<ITrackSeriesFactory, TrackSeriesFactory>());
    Put<ITrickCatalogue>(c, Make<ITrickCatalogue, TrickCatalogueSync>());
    // The rider animation turns a pressed slot into a trick number by the scene's tier.
    AnimationMXController::set_Tiers(std::make_shared<SceneTrickTier>());
}

}  // namespace mx::root
