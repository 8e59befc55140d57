#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The other way to start from a first scene: the splash loaded directly (single mode, no loading
// scene, not through the scene loader) half a second after start.
class DelayAndLoad : public engine::MonoBehaviour {
public:
    DelayAndLoad();
    DelayAndLoad(const DelayAndLoad&) = default;

    void Start() override;

private:
    void LoadSplash();
};

}  // namespace mx
