#pragma once

#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace mx {

// An empty component in the service container: plain-object services start their step routines on it,
// and stopping all of its routines cancels every such routine at once.
class SteproutineRunnerService : public Singleton<SteproutineRunnerService>, public IService {};

}  // namespace mx
