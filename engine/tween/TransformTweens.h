#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Tween shortcuts of a Transform. Each tween is targeted at the transform (DOTween::Kill /
// Complete(transform) reach it) and dies quietly when the transform is destroyed.
// Passing a null transform logs an error and returns an inactive tween.
std::shared_ptr<Tweener<Vector3>> DOMove(Transform* t, Vector3 end, float duration);
std::shared_ptr<Tweener<float>> DOMoveX(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOMoveY(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOMoveZ(Transform* t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* t, Vector3 end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveZ(Transform* t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, Vector3 end, float duration);
// Uniform scale.
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOScaleX(Transform* t, float end, float duration);
std::shared_ptr<Tweener<float>> DOScaleY(Transform* t, float end, float duration);
std::shared_ptr<RotationTweener> DORotate(Transform* t, Vector3 endEuler, float duration,
                                          RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTweener> DOLocalRotate(Transform* t, Vector3 endEuler, float duration,
                                               RotateMode mode = RotateMode::Fast);

}  // namespace engine
