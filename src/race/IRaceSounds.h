#pragma once
// The start sounds by name ("TimerRed", "TimerGreen", "StartinGates_fast"), played by the audio code
// through the engine's audio layer. The composition root registers it in the service container.
#include <string>

#include "src/frame/IService.h"

namespace mx {

class IRaceSounds : public IService {
public:
    virtual void PlaySound(const std::string& name) = 0;
};

}  // namespace mx
