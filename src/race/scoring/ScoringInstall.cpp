/*
 * Registers a single TrickCatalogueSync as the ITrickCatalogue service, so Install must run before
 * that service is requested.
 */
#include "src/race/scoring/ScoringInstall.h"

#include <memory>

#include "src/frame/AllServices.h"
#include "src/race/scoring/TrickCatalogueSync.h"

namespace mx {

void ScoringInstall::Install() {
    AllServices::Container().RegisterSingle<ITrickCatalogue>(
        std::shared_ptr<ITrickCatalogue>(std::make_shared<TrickCatalogueSync>()));
}

}  // namespace mx
