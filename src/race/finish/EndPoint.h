#pragma once
// The end of the track along x: a rider passing it starts the level's finish step once; it re-arms only
// while a rider is behind it again.
#include <optional>

#include "engine/core/MonoBehaviour.h"

namespace mx {

class EndPoint : public engine::MonoBehaviour {
public:
    EndPoint() = default;
    EndPoint(const EndPoint& other) = default;

    // Moves the end point (lapsAmount - 1) lap lengths along +x, remembering where it was.
    void SetLapsXOffset(float lapsAmount, float lapLength);
    void ResetXPosition();

    std::optional<float> bufXPosition;
    bool isActive = true;

    void Update() override;
};

}  // namespace mx
