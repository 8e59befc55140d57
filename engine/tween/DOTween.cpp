/*
 * Picks the manager that new tweens join: the current Runtime's, or a fallback built on first use
 * and kept afterwards.
 */
#include "engine/tween/DOTween.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenManager& DOTween::Manager() {
    if (Runtime* rt = Runtime::Current()) return rt->GetSystem<TweenSystem>().manager();
    static TweenManager fallback;
    return fallback;
}

std::shared_ptr<engine::Sequence> DOTween::Sequence() {
    auto s = engine::Sequence::Create();
    Manager().Add(s);
    return s;
}

}  // namespace engine
