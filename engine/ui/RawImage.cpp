/*
 * Collapses the anchors to one point first, because only then is sizeDelta the full size of the
 * rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(Vector2(texture_->width() * uvRect_.width, texture_->height() * uvRect_.height));
}

}  // namespace engine
