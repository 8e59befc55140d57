#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Sits in the game's first scene and starts the game: the splash through the scene loader.
class FirstLoadScript : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace mx
