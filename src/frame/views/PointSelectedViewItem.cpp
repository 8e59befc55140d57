/*
 * Fades the dot's highlight to full or zero opacity, ignoring time scale.
 */
#include "src/frame/views/PointSelectedViewItem.h"

namespace mx {

void PointSelectedViewItem::Highlight(bool on) {
    if (engine::Image* image = SelectedHighlight.Get()) image->CrossFadeAlpha(on ? 1.0f : 0.0f, FadeSeconds, true);
}

}  // namespace mx
