/*
 * Builds the ready-made tweens that move, scale and rotate a Transform. Each shortcut supplies a
 * getter, a setter and an end value. Make wraps the pair in lambdas that look the transform up
 * through a Ref on each call, while MakeRotation does the same for Euler angles with a
 * RotationTweener. The tween reads its start value through the getter when it starts up, not when
 * the shortcut is called, and then writes through the setter. Both helpers return a non-null
 * handle even for a null transform, so callers can chain settings without a check.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Debug.h"
#include "engine/tween/DOTween.h"

namespace engine {
namespace {

// G maps a Transform& to a T and S takes a Transform& with the new T, so the shortcuts never deal
// with a missing transform themselves. The name in what is used only for the error message.
template <class T, class G, class S>
std::shared_ptr<Tweener<T>> Make(Transform* t, T end, float duration, G get, S set, const char* what) {
    Ref<Transform> ref(t);
    auto tw = DOTween::To<T>(
        [ref, get]() -> T {
            // Looked up on each call, since the transform may be destroyed between two updates.
            // The getter must still return something, hence the default T, while the setter simply
            // skips the write.
            Transform* x = ref.Get();
            return x ? get(*x) : T{};
        },
        [ref, set](const T& v) {
            if (Transform* x = ref.Get()) set(*x, v);
        },
        end, duration);
    // The tween is created before this check so that there is an object to return. Killing it
    // makes it inactive, and later updates pass it over.
    if (!t) {
        Debug::LogError(std::string(what) + ": the transform is missing");
        tw->Kill();
        return tw;
    }
    // Besides tagging the tween for lookups by target, this lets Update notice a destroyed
    // transform and kill the tween.
    tw->SetTarget(t);
    return tw;
}

// The local flag picks the getter and the setter together, so the start value and the written
// values are in the same space.
std::shared_ptr<RotationTweener> MakeRotation(Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(t);
    auto tw = RotationTweener::Create(
        [ref, local]() -> Vector3 {
            Transform* x = ref.Get();
            if (!x) return Vector3(0.f);
            return local ? x->localEulerAngles() : x->eulerAngles();
        },
        [ref, local](const Vector3& v) {
            Transform* x = ref.Get();
            if (!x) return;
            if (local)
                x->set_localEulerAngles(v);
            else
                x->set_eulerAngles(v);
        },
        end, duration, mode);
    // RotationTweener::Create is called directly here rather than through DOTween::To, so the
    // tween is registered by hand; without this the manager would not update it.
    DOTween::Manager().Add(tw);
    if (!t) {
        Debug::LogError("DORotate: the transform is missing");
        tw->Kill();
        return tw;
    }
    tw->SetTarget(t);
    return tw;
}

}  // namespace

std::shared_ptr<Tweener<Vector3>> DOMove(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(
        t, end, d, [](Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.set_position(v); },
        "DOMove");
}
std::shared_ptr<Tweener<float>> DOMoveX(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            // The position is read afresh on each write and only x is replaced. A DOMoveY running
            // on the same transform therefore keeps its y, whereas a position captured at the
            // start would overwrite it.
            Vector3 p = x.position();
            p.x = v;
            x.set_position(p);
        },
        "DOMoveX");
}
std::shared_ptr<Tweener<float>> DOMoveY(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.y = v;
            x.set_position(p);
        },
        "DOMoveY");
}
std::shared_ptr<Tweener<float>> DOMoveZ(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.position().z; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.z = v;
            x.set_position(p);
        },
        "DOMoveZ");
}
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(
        t, end, d, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& v) { x.set_localPosition(v); }, "DOLocalMove");
}
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.x = v;
            x.set_localPosition(p);
        },
        "DOLocalMoveX");
}
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            // Rereads the local position so that x and z keep what other code or tweens wrote
            // since the last update.
            Vector3 p = x.localPosition();
            p.y = v;
            x.set_localPosition(p);
        },
        "DOLocalMoveY");
}
std::shared_ptr<Tweener<float>> DOLocalMoveZ(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.localPosition().z; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.z = v;
            x.set_localPosition(p);
        },
        "DOLocalMoveZ");
}
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(
        t, end, d, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.set_localScale(v); }, "DOScale");
}
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, float end, float d) {
    return DOScale(t, Vector3(end), d);
}
std::shared_ptr<Tweener<float>> DOScaleX(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            // Only x of the current scale changes, so this can run beside DOScaleY on one
            // transform.
            Vector3 s = x.localScale();
            s.x = v;
            x.set_localScale(s);
        },
        "DOScaleX");
}
std::shared_ptr<Tweener<float>> DOScaleY(Transform* t, float end, float d) {
    return Make<float>(
        t, end, d, [](Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.y = v;
            x.set_localScale(s);
        },
        "DOScaleY");
}
std::shared_ptr<RotationTweener> DORotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    return MakeRotation(t, end, d, mode, false);
}
std::shared_ptr<RotationTweener> DOLocalRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    return MakeRotation(t, end, d, mode, true);
}

}  // namespace engine
