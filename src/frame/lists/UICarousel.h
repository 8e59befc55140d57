#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "src/frame/IntEvent.h"
#include "src/frame/lists/UICarouselItem.h"
#include "src/frame/views/ICarouselPages.h"

namespace mx {

class UICarousel;

// Raised with the carousel each time it has collected its items.
class UICarouselEvent : public engine::Event<UICarousel*> {};

enum class CarouselSwitchType { None = 0, Buttons = 1, Swipe = 2, Both = 3 };

// A horizontal strip of items, one centred at a time. A quick swipe or the step buttons move the strip
// one item on; it glides there (swipe types) or jumps (button-only types), scales the centred item up,
// fades the far ones and reports the newly centred item. A tap near the centred item reports a press.
// The strip position runs 0 (first item centred) to 1 (last item centred).
class UICarousel : public engine::MonoBehaviour,
                   public ICarouselPages,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler {
public:
    UICarousel() = default;
    UICarousel(const UICarousel&) = default;

    std::vector<engine::Ref<UICarouselItem>> UICarouselItems;
    float StepBetweenItems = 0.0f;
    float ScaleFactorActive = 1.0f;
    float ScaleFactorInactive = 0.5f;
    float MagnitudeFactor = 0.002f;
    engine::Ref<engine::Button> NextItem;
    engine::Ref<engine::Button> PrevItem;
    CarouselSwitchType SwitchType = CarouselSwitchType::None;
    float current_eval = 0.0f;
    float target_eval = 0.0f;  // where the buttons, a swipe or a re-init sent the strip
    float delta = 0.0f;
    float summary_distance = 0.0f;
    bool pressed = false;
    engine::Vector3 prevPos{0.0f};
    float dragTreshold = 0.25f;
    bool quickSwipe = false;
    bool drag = false;
    engine::Ref<engine::CanvasGroup> CurrentCanvasGroup;
    std::vector<float> Steps;
    float quickSwipeTreshold = 20.0f;
    float ScaleLerpSmooth = 0.3f;
    float ChildAlphaCoef = 1.0f;
    bool Locked = false;
    bool AllowProcess = true;
    float startYPos = 0.0f;
    IntEvent ItemSelected_;
    bool needToCallSelectedEvent = false;
    IntEvent ItemPressed;
    bool needToCallPressedEvent = false;
    UICarouselEvent PanelInited;
    bool p_down = false;
    bool p_up = false;
    int latest_selected = 0;

    static constexpr float SettleBlend = 0.12f;
    static constexpr float ActiveDistance = 30.0f;
    static constexpr float PressScreenPercent = 3.5f;

    // Collects the items again and puts the strip on the item at that index.
    void ReInitPanel(int index);
    void InitItems();
    void StepNext();
    void StepPrev();
    float Step() const;

    int PageCount() const override { return static_cast<int>(UICarouselItems.size()); }
    int LatestSelected() const override { return latest_selected; }
    engine::Event<int>& ItemSelected() override { return ItemSelected_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

private:
    void MoveTarget(float target);
    bool Swipes() const { return SwitchType == CarouselSwitchType::Swipe || SwitchType == CarouselSwitchType::Both; }
    void ProcessInput();
    void Settle();
    void UpdateItems();
    UICarouselItem* LatestItem() const;

    engine::Vector3 pointer_{0.0f};  // the pointer's latest position, from the pointer events
    std::vector<int> shownActive_;   // per item: -1 not yet shown, else whether it was last shown active
};

}  // namespace mx
