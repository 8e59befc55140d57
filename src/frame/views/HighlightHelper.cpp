/*
 * Maps a rectangle's x position to a highlight's opacity every frame; x = 5 gives 0.25.
 */
#include "src/frame/views/HighlightHelper.h"

#include "engine/core/Mathf.h"
#include "src/frame/QuorExt.h"

namespace mx {

void HighlightHelper::Update() {
    if (!Highlight || !thisRect) return;
    QuorExt::SetAlpha(Highlight.Get(), engine::Mathf::Clamp01(thisRect->anchoredPosition().x / FullAt));
}

}  // namespace mx
