#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace mx {

// A test component kept in the game: fades its image out over 10 s and back over 10 s, and tweens
// `current` to 100 over 10 s.
class tweentest : public engine::MonoBehaviour {
public:
    tweentest() = default;
    tweentest(const tweentest&) = default;

    static constexpr float Seconds = 10.0f;

    int current = 0;

    void Start() override;
};

}  // namespace mx
