/*
 * Writes a fixed handle size after the base class has done its late-update and layout work, so
 * that a size set there does not last.
 */
#include "src/frame/lists/ScrollRect_HandleFix.h"

#include "engine/ui/Scrollbar.h"

namespace mx {

void ScrollRect_HandleFix::LateUpdate() {
    engine::ScrollRect::LateUpdate();
    FixHandle();
}

void ScrollRect_HandleFix::SetLayoutVertical() {
    engine::ScrollRect::SetLayoutVertical();
    FixHandle();
}

void ScrollRect_HandleFix::FixHandle() {
    if (engine::Scrollbar* bar = verticalScrollbar()) bar->set_size(HandleSize);
}

}  // namespace mx
