#pragma once

#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace mx::standin {

// Holds the avatar service's place in the start-up order until the social screens bring the real one
// (which registers itself for the same step).
class AvatarService : public Singleton<AvatarService>, public IServiceRigscript {};

}  // namespace mx::standin
