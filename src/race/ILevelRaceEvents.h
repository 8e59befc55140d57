#pragma once

#include "engine/core/Event.h"
#include "src/frame/IService.h"

namespace mx {

// The race lifecycle events of a track scene's level manager that the race clock follows. The level
// manager registers itself under this type in the service container while its scene lives.
class ILevelRaceEvents : public IService {
public:
    virtual engine::Event<>& OnPrepareRace() = 0;
    virtual engine::Event<>& OnRaceStarted() = 0;
    virtual engine::Event<>& OnRaceFinished() = 0;
};

}  // namespace mx
