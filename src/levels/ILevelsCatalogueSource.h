#pragma once

#include <memory>

#include "src/account/economy/PlayMode.h"
#include "src/frame/IService.h"
#include "src/levels/LevelsPlayMode.h"

namespace mx {

// What the level menus need of the levels catalogue holder: whether its local copy has been read, and
// the play mode built from it. The holder registers itself under this type in the service container
// and raises LoadedLocalLevelJsonChanged after each change of its local copy; until it exists the
// stand-in of LevelsInstall serves the shipped catalogue.
class ILevelsCatalogueSource : public IService {
public:
    virtual bool Initialized() const = 0;
    // DTOConverter::GetLevelsPlayMode of the local copy; null before it is read.
    virtual std::shared_ptr<LevelsPlayMode> GetLevelsPlayMode(PlayMode playMode) const = 0;
};

}  // namespace mx
