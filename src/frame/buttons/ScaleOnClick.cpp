/*
 * The pointer handlers only flip Holded; Update reads it each frame and moves the current scale
 * toward the target, so a release halfway shrinks from the size reached.
 */
#include "src/frame/buttons/ScaleOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace mx {

void ScaleOnClick::Init(float scaleFactor, float speed) {
    ScaleFactor = scaleFactor;
    FillSpeed = speed;
    t_rect = gameObject()->GetComponent<engine::RectTransform>();
}

void ScaleOnClick::OnPointerDown(engine::PointerEventData&) {
    Holded = true;
}

void ScaleOnClick::OnPointerUp(engine::PointerEventData&) {
    Holded = false;
}

void ScaleOnClick::Update() {
    const float target = Holded ? 1.0f + ScaleFactor : 1.0f;
    // A speed of 5 gives steps of 0.05, so growing from 1 to 1.2 takes about four frames.
    const float step = FillSpeed * 0.01f;
    const engine::Vector3 scale = transform()->localScale();
    transform()->set_localScale({engine::Mathf::MoveTowards(scale.x, target, step),
                                 engine::Mathf::MoveTowards(scale.y, target, step),
                                 engine::Mathf::MoveTowards(scale.z, target, step)});
}

}  // namespace mx
