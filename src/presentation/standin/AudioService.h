#pragma once

#include "src/frame/IService.h"

namespace mx::standin {

// Holds the audio service's place in the start-up order until the audio module brings the real one.
class AudioService : public IService {};

}  // namespace mx::standin
