#pragma once

#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweener.h"

namespace engine {

// A tween of Euler angles (degrees). In Fast mode the end angles are bent at startup so each
// axis turns the shortest way; FastBeyond360 keeps them as given (720 is two turns).
class RotationTweener : public Tweener<Vector3> {
public:
    static std::shared_ptr<RotationTweener> Create(Getter getter, Setter setter, Vector3 endValue, float duration,
                                                   RotateMode mode) {
        std::shared_ptr<RotationTweener> t(
            new RotationTweener(std::move(getter), std::move(setter), endValue, duration, mode));
        return t;
    }
    RotateMode mode() const { return mode_; }

protected:
    RotationTweener(Getter g, Setter s, Vector3 end, float duration, RotateMode mode)
        : Tweener<Vector3>(std::move(g), std::move(s), end, duration), mode_(mode) {}
    void AdjustEndpoints() override;

private:
    RotateMode mode_;
};

}  // namespace engine
