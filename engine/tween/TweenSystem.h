#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The tween manager of one Runtime: advances Normal tweens after Update, Late tweens after
// LateUpdate and Fixed tweens inside each fixed step. Created on first tween use.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenManager& manager() { return manager_; }

private:
    TweenManager manager_;
};

}  // namespace engine
