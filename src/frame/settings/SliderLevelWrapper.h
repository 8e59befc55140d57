#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "src/frame/HelperEvents.h"

namespace mx {

// A stepped slider: the finger sets a continuous value 0..1, stored as it moves; the labels and the
// fill snap to the nearest of N levels (one per label); listeners hear the level once, at release.
// A slider with fewer than two labels has the single level 0 (and an empty fill).
class SliderLevelWrapper : public engine::MonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IInitializePotentialDragHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    SliderLevelWrapper() = default;
    SliderLevelWrapper(const SliderLevelWrapper&) = default;

    std::string PrefsID;  // float 0..1 in the engine's store; empty: not stored
    std::vector<engine::Ref<engine::SdfText>> Texts;
    engine::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color UsualColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Ref<engine::RectTransform> _filledRectTransform;
    engine::Ref<engine::RectTransform> _filledArea;
    engine::Ref<engine::Image> _handleImg;
    engine::Color _pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    engine::Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    float DefaultValue = 0.0f;  // the level used when nothing is stored
    float smooth = 0.001f;      // the fill moves frame time / smooth units per frame
    engine::Ref<engine::RectTransform> _thisRectTransform;
    float filledAreaWidth = 0.0f;

    Helper::IntVantraEvent OnValueChanged;  // the selected level, at release

    float normalized_value() const { return _normalized_value; }
    void set_normalized_value(float value);
    // The level nearest to value x (N - 1), halves to the even neighbour.
    int selected() const;
    int LevelCount() const { return static_cast<int>(Texts.size()); }
    void SetValue(int level);
    void UpdateView();

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    float PointerValue(const engine::PointerEventData& e) const;
    bool NearHandle(const engine::PointerEventData& e) const;
    // The share of the full range that a level stands for; 0 when there is only one level.
    float LevelFraction(int level) const;

    float _normalized_value = 0.0f;
};

}  // namespace mx
