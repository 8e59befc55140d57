#pragma once
// The start lights' and gate's sounds, played by name through the global audio manager.
#include "src/race/IRaceSounds.h"

namespace mx {

class RaceSounds final : public IRaceSounds {
public:
    void PlaySound(const std::string& name) override;
};

}  // namespace mx
