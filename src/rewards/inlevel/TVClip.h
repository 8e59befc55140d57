#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Material;
}

namespace mx {

// The TV's own clip: the shipped clip's frames shown in turn on the object's renderer, on the game clock,
// for as long as the clip's object is active.
class TVClip : public engine::MonoBehaviour {
public:
    TVClip() = default;
    TVClip(const TVClip&) = default;
    void Awake() override;
    void Update() override;

    std::vector<std::shared_ptr<engine::Material>> frames;
    float frameSeconds = 0.25f;
    int currentFrame = -1;

private:
    void Show(int frame);
    float _elapsed = 0.0f;
};

}  // namespace mx
