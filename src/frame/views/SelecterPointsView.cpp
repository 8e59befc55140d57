/*
 * Builds a row of page dots by copying a template, then keeps the highlight in step with the
 * carousel's selection event. InitView may run repeatedly: it discards the old dots before making
 * new ones.
 */
#include "src/frame/views/SelecterPointsView.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace mx {

void SelecterPointsView::InitView(ICarouselPages& carousel) {
    auto* rect = GetComponent<engine::RectTransform>();
    // The resting position is stored once, since later calls may find the view already shifted and
    // the offset would add up.
    if (!start_inited && rect != nullptr) {
        StartAnchoredPosition = rect->anchoredPosition();
        start_inited = true;
    }
    for (const auto& dot : AddedItems) {
        if (dot) engine::Object::Destroy(dot->gameObject());
    }
    AddedItems.clear();
    if (PointSelectedViewItem* mould = ItemMouldset.Get()) {
        engine::Transform* parent = mould->transform()->parent();
        for (int i = 0; i < carousel.PageCount(); ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(mould->gameObject(), parent);
            // The template is hidden after the first run, so copies made later would start out
            // inactive.
            copy->SetActive(true);
            AddedItems.emplace_back(copy->GetComponent<PointSelectedViewItem>());
        }
        mould->gameObject()->SetActive(false);
    }
    HighlightOnly(carousel.LatestSelected());

    // One follower per carousel, however often it is initialised; it goes with this view.
    if (follower_) carousel.ItemSelected().Remove(follower_);
    follower_ = carousel.ItemSelected().Add(
        engine::Delegate<void(int)>::Lambda(this, [this](int index) { HighlightOnly(index); }));

    if (rect != nullptr) {
        const bool shown = ObjectToCheckOffset && ObjectToCheckOffset->activeSelf();
        // The dots move down only when the checked object is set but inactive; without such an
        // object they keep the resting position.
        rect->set_anchoredPosition(StartAnchoredPosition -
                                   engine::Vector2(0.0f, shown || !ObjectToCheckOffset ? 0.0f : StartPositionOffset));
    }
}

void SelecterPointsView::HighlightOnly(int index) {
    for (std::size_t i = 0; i < AddedItems.size(); ++i) {
        if (PointSelectedViewItem* dot = AddedItems[i].Get()) dot->Highlight(static_cast<int>(i) == index);
    }
}

}  // namespace mx
