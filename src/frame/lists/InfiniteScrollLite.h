#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace mx {

// A vertical picker list that loops without end. Its items are the direct children of its rectangle
// whose names contain "Clone" (made at run time from a template); a short list gets copies of its item
// set so it fills the view. Items wrap from bottom to top as the player drags, the list coasts after a
// fling, and once it settles it pulls the nearest item to the centre and presses that item's button.
// A tap on an item away from the centre scrolls it there. The index of the applied item can be stored
// under ScrollID and scrolled back to on a rebuild.
//
// Every step is per frame (up to 30 units during a drag, 2.5 while snapping); only the coasting decay
// uses the frame time. The set of item objects is fixed between rebuilds.
class InfiniteScrollLite : public engine::MonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IDragHandler {
public:
    InfiniteScrollLite() = default;
    InfiniteScrollLite(const InfiniteScrollLite&) = default;

    static constexpr const char* ItemMark = "Clone";
    static constexpr float MaxStep = 30.0f;

    std::string ScrollID;
    bool ToLatestAppliedOnInit = false;
    float _velocity = 0.0f;  // this frame's step; positive moves the items down
    std::vector<engine::Ref<engine::RectTransform>> _items_c_buffer;  // top to bottom now
    engine::Ref<engine::RectTransform> _thisRectTransform;
    std::vector<engine::Ref<engine::RectTransform>> AddedItems;
    float _spacing = 50.0f;
    float _deccelleration = 50.0f;
    float dragDelta = 0.0f;
    engine::Vector2 currentPointerPosition{0.0f};
    bool holded = false;
    bool drag = false;
    engine::Ref<engine::RectTransform> _latestCentered;
    engine::Ref<engine::RectTransform> _latestSelected;
    engine::Color SelectedColor = engine::Color::white();
    engine::Color NormalColor = engine::Color::white();
    std::shared_ptr<engine::Font> SelectedFont;
    std::shared_ptr<engine::Font> NormalFont;
    bool Inited = false;
    int currentPointer = NoPointer;                          // the id of the pointer that is down
    std::vector<engine::Ref<engine::RectTransform>> _items;  // the items, then the copies, set after set
    int NeedCopies = -1;                                     // -1: automatic
    bool to_target = false;

    static constexpr int NoPointer = -1000;

    // Builds the list again from the current children (owners call it after adding or removing items).
    void Reinit();
    // Scrolls to the item at that index of _items; an index past the end goes to the last item.
    void GoToTarget(int index);
    // Scrolls to the first item whose text equals the name, ignoring case; to the first item when none.
    void GoToTarget(const std::string& name);
    // Stores the selected item's index in _items (-1 for none) under ScrollID.
    void SetCurrentAsLatestApplied();
    bool IsInited() const { return Inited; }

    // How many copies of the item set a rebuild adds for this many items.
    static int CopySets(int needCopies, int itemCount);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

private:
    engine::Routine ScrollToTarget(int index);
    void StopScrolling();
    void Select(engine::RectTransform* item);
    bool ReadPointer();

    bool hasPointerPosition_ = false;
    bool snapping_ = false;  // the step is the snap's pull, set last frame
};

}  // namespace mx
