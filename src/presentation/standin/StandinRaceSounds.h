#pragma once
// The start sounds until the audio code and its content exist: each name the start sequence plays is a
// short tone made here, registered with the engine's audio middleware, and played there by name.
#include "src/race/IRaceSounds.h"

namespace mx::standin {

class StandinRaceSounds final : public IRaceSounds {
public:
    StandinRaceSounds();
    void PlaySound(const std::string& name) override;
};

}  // namespace mx::standin
