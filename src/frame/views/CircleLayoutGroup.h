#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Places its active direct children on a circle, once, in the first frame in which Set is on: child i
// at angle Step * i + StartAngle (degrees) and distance Radius, as its anchored position.
class CircleLayoutGroup : public engine::MonoBehaviour {
public:
    CircleLayoutGroup() = default;
    CircleLayoutGroup(const CircleLayoutGroup&) = default;

    bool Set = false;
    float Radius = 100.0f;
    float Step = 30.0f;
    float StartAngle = 0.0f;

    void Update() override;
};

}  // namespace mx
