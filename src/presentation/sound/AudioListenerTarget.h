#pragma once
// Marks a bike the shared listener may follow: the player's, or a ghost's when the player's is gone.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class AudioListenerTarget final : public engine::MonoBehaviour {
public:
    void Start() override;

    bool isPlayer = false;
};

}  // namespace mx
