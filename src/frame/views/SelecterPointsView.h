#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "src/frame/views/ICarouselPages.h"
#include "src/frame/views/PointSelectedViewItem.h"

namespace mx {

// The page dots under a carousel: one dot per page, the shown page's dot highlighted.
class SelecterPointsView : public engine::MonoBehaviour {
public:
    SelecterPointsView() = default;
    SelecterPointsView(const SelecterPointsView&) = default;

    engine::Vector2 StartAnchoredPosition{0.0f};
    bool start_inited = false;
    float StartPositionOffset = 0.0f;  // how far down the dots sit while ObjectToCheckOffset is hidden
    engine::Ref<PointSelectedViewItem> ItemMouldset;
    std::vector<engine::Ref<PointSelectedViewItem>> AddedItems;
    engine::Ref<engine::GameObject> ObjectToCheckOffset;

    // Makes the dots of the carousel again and follows its selection.
    void InitView(ICarouselPages& carousel);

private:
    void HighlightOnly(int index);

    engine::Delegate<void(int)> follower_;
};

}  // namespace mx
