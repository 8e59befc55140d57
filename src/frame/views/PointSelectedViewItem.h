#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace mx {

// One page dot: its highlight fades in or out over 0.35 s of unscaled time.
class PointSelectedViewItem : public engine::MonoBehaviour {
public:
    PointSelectedViewItem() = default;
    PointSelectedViewItem(const PointSelectedViewItem&) = default;

    static constexpr float FadeSeconds = 0.35f;

    engine::Ref<engine::Image> SelectedHighlight;

    void Highlight(bool on);
};

}  // namespace mx
