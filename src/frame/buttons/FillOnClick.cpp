/*
 * Builds and animates the ripple. Init makes the fill once and keeps it in t_mask; a press stores
 * the button's corners in v, empties the fill and moves it under the pointer; Update then widens
 * or narrows it one step a frame, as Holded says. While t_mask is empty, Update does nothing.
 */
#include "src/frame/buttons/FillOnClick.h"

#include <algorithm>
#include <utility>

#include "engine/bundles/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"

namespace mx {

void FillOnClick::Init(std::shared_ptr<engine::Texture2D> shape, engine::Color color, float speed) {
    engine::Debug::Log("call on child");
    FillColor = color;
    FillSpeed = speed;
    t_rect = gameObject()->GetComponent<engine::RectTransform>();
    // A mask already on the button is kept, so the object does not get a second one.
    if (gameObject()->GetComponent<engine::Mask>() == nullptr) gameObject()->AddComponent<engine::Mask>();
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", t_rect.Get());
    fill->SetSiblingIndex(0);  // drawn first, under the button's label
    fill->transform()->set_localPosition(engine::Vector3(0.0f));
    fill->set_sizeDelta({0.0f, FillHeight});
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    image->set_raycastTarget(false);
    if (shape) {
        // The size is read before shape is moved into the sprite; after the move the pointer is
        // empty.
        const engine::Rect whole(0.0f, 0.0f, static_cast<float>(shape->width()), static_cast<float>(shape->height()));
        image->set_sprite(engine::Sprite::Create(std::move(shape), whole, {0.5f, 0.5f}, 100.0f));
    }
    image->set_color(FillColor);
    t_mask = fill;
}

void FillOnClick::OnPointerDown(engine::PointerEventData& e) {
    if (t_rect) v = t_rect->GetWorldCorners();
    if (engine::RectTransform* fill = t_mask.Get()) {
        fill->set_sizeDelta({0.0f, FillHeight});
        fill->transform()->set_position(engine::Vector3(e.position.x, e.position.y, 0.0f));
    }
    Holded = true;
}

void FillOnClick::OnPointerUp(engine::PointerEventData&) {
    Holded = false;
}

void FillOnClick::Update() {
    engine::RectTransform* fill = t_mask.Get();
    if (fill == nullptr) return;
    const float width = fill->sizeDelta().x;
    if (Holded) {
        v_mask = fill->GetWorldCorners();
        // Corners run bottom-left, top-left, top-right, bottom-right.
        const bool leftShort = v_mask[0].x >= v[0].x - OverreachUnits;
        const bool rightShort = v_mask[2].x <= v[2].x + OverreachUnits;
        // Growth goes on while either side falls short. For a button from x 0 to 300 pressed at
        // 100, with a centred fill at scale 1 and a step of 20, the left side is done past width
        // 500 but the right only past 700, so the fill stops at 720.
        if (leftShort || rightShort) fill->set_sizeDelta({width + FillSpeed, FillHeight});
    } else if (width > 0.0f) {
        // The clamp keeps the last step from going negative: 30 shrinks to 10, then to 0.
        fill->set_sizeDelta({std::max(0.0f, width - FillSpeed), FillHeight});
    }
}

}  // namespace mx
