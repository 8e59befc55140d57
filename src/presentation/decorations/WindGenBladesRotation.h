#pragma once
// The blades of a wind generator, each turning at one of a few speeds picked at start (some stand still).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class WindGenBladesRotation final : public engine::MonoBehaviour {
public:
    static constexpr float Speeds[] = {0.0f, 45.0f, 100.0f, 400.0f};

    void Start() override;
    void Update() override;

    float Speed() const { return _speed; }

private:
    float _speed = 0.0f;
};

}  // namespace mx
